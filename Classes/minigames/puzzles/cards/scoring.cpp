/*
 * Settles a turn once two cards are face up. checkCard either hands a pair to keepPair, which
 * scores it and lets the same side go on, or turns both cards down and passes the turn. When the
 * last pair is matched, PhaseComplete and Congo_Popup follow on timers and leave the scores in
 * globals for the result.
 */
#include <algorithm>
#include <utility>

#include "minigames/puzzles/cards/playing_card_view.h"

namespace pomvale {

void PlayingCardView::checkCard() {
    // Both choices must be set here, and both are emptied, so that the next pick counts as a first
    // card again.
    const int first = *std::exchange(firstCard, std::nullopt);
    const int second = *std::exchange(secondCard, std::nullopt);
    if (second == card_rules::partnerOf(first)) return keepPair(first, second);

    playEffect("wrong tap.mp3");
    turnDown(first, delay(0));
    // Only the second card carries the follow-up, as both turn down in step. If the turn goes to
    // the computer, TouchOn still runs, but isPlayerTurn keeps touches from choosing a card.
    turnDown(second, sequence(call(this, &PlayingCardView::TurnChange), call(this, &PlayingCardView::TouchOn)));
}

void PlayingCardView::turnDown(int card, const Action& then) {
    const Action shake = repeat(sequence(moveBy(0.08f, {5, 5}), moveBy(0.08f, {-5, -5})), 3);
    cardFaces[card]->run(sequence(shake, narrow()));
    // The shake lasts 3 x (0.08 + 0.08) = 0.48 s, so the back starts to widen as the face starts
    // to narrow.
    cardBacks[card]->run(sequence(delay(0.48f), widen(), then));
}

/// The side that has found a pair plays again.
void PlayingCardView::keepPair(int first, int second) {
    particles->ResetParticle(false, cardFaces[first]->position(), 0);
    addParticles(this, "ToolCompleteParticle.plist", cardFaces[second]->position(), 10000);
    matched[first] = matched[second] = true;
    (isPlayerTurn ? player : computer).scorePair();

    if (std::ranges::all_of(matched, std::identity{})) {
        // A tie counts as won, as it does in Congo_Popup, so the voice and the result agree.
        playEffect(player.score < computer.score ? "A AW YOU LOST IT .mp3" : "YOU WON THE GAME .mp3");
        scheduleOnce(&PlayingCardView::PhaseComplete, 0.5f);
        return;
    }
    playOneOf(kPuzzlePraise);
    // Without TouchOn, isFlipping would stay set and the child's next touch would choose nothing.
    if (isPlayerTurn) TouchOn();
    else scheduleOnce(&PlayingCardView::ComputerTurn, 0.5f);
}

void PlayingCardView::Side::scorePair() {
    score += card_rules::kPairScore;
    scoreLabel->setText(std::to_string(score));
    // A badge still rising from the last pair is stopped and put back, or it would start its next
    // rise from halfway up.
    plusBadge->stopActions();
    plusBadge->setPosition(badgeStart);
    plusBadge->run(sequence(showSelf(), moveBy(0.5f, {0, 65}), hideSelf()));
}

void PlayingCardView::PhaseComplete() {
    particles->ResetParticle(true, {}, 1);
    scheduleOnce(&PlayingCardView::Congo_Popup, 2);
}

void PlayingCardView::Congo_Popup() {
    unschedule(&PlayingCardView::playIdleVoice);
    globals.yourScore = player.score;
    globals.compScore = computer.score;
    globals.compCharacter = computer.characterNumber;
    globals.Winner = player.score >= computer.score;  // A tie goes to the child.
    if (globals.Winner) showWin();
    else showTryAgain();
}

}  // namespace pomvale

/*
 * Plays the turns of both sides up to the moment when two cards are face up and checkCard takes
 * over. The child's cards are chosen and flipped one touch at a time, while ComputerTurn picks
 * both at once and lets timed actions do the rest. Both sides fill the same firstCard and
 * secondCard, and TurnChange moves play between them.
 */
#include <utility>

#include "minigames/puzzles/cards/playing_card_view.h"

namespace pomvale {

/// A card is chosen when the finger comes down, and turns when it lifts. The back of a face-up card has no width.
bool PlayingCardView::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = locate(touch);
    if (!isPlayerTurn || isFlipping) return true;
    for (int card = 0; card < card_rules::kCardCount; ++card) {
        // An empty firstCard equals no number, so a card is skipped here only when it is the one
        // already chosen.
        if (card == firstCard || !isOn(cardBacks[card], point)) continue;
        // This must come before the card is stored, because storing a first card fills firstCard
        // and the answer would become 2.
        pickCount = firstCard ? 2 : 1;
        (firstCard ? secondCard : firstCard) = card;
        break;
    }
    return true;
}

void PlayingCardView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (!isPlayerTurn) return;
    logTouchPoint();
    // Taking the pick also clears it, so a lift that follows no choice flips nothing and leaves
    // input on.
    const int pick = std::exchange(pickCount, 0);
    if (pick == 0) return;

    // Stays set until TouchOn: after the first card's back has narrowed, or after checkCard has
    // dealt with the second.
    isFlipping = true;
    disableInput();
    restartIdleVoice();
    playEffect("Card Tap flip.mp3");
    if (pick == 1) {
        cardBacks[*firstCard]->run(sequence(narrow(), call(this, &PlayingCardView::TouchOn)));
        // The 0.1 s wait is the time that narrow takes, so the face widens once the back is gone.
        cardFaces[*firstCard]->run(sequence(delay(0.1f), widen()));
    } else {
        cardBacks[*secondCard]->run(narrow());
        cardFaces[*secondCard]->run(sequence(delay(0.1f), widen(), call(this, &PlayingCardView::checkCard)));
    }
}

void PlayingCardView::TouchOn() {
    isFlipping = false;
    enableInput();
}

void PlayingCardView::Side::showTurn(bool hasTurn) const {
    constexpr Opacity kWaiting = 100;
    board->setPicture(hasTurn ? "Tv_CharBack2.png" : "Tv_CharBack1.png");
    for (Node* part : std::array<Node*, 3>{board, scoreLabel, character})
        part->setOpacity(hasTurn ? kOpaque : kWaiting);
}

void PlayingCardView::TurnChange() {
    isPlayerTurn = !isPlayerTurn;
    player.showTurn(isPlayerTurn);
    computer.showTurn(!isPlayerTurn);
    if (!isPlayerTurn) ComputerTurn();
}

void PlayingCardView::ComputerTurn() {
    restartIdleVoice();
    // The flag passed is false on the computer's first turn and true from then on.
    const auto [first, second] = card_rules::FindTwoCloseCard(matched, std::exchange(computerHasPicked, true));
    firstCard = first;
    secondCard = second;

    const Vec2 home = computer.board->position();
    const auto press = [this](int card) {
        return sequence(moveTo(0.8f, cardBacks[card]->position()), pulse(0.2f, 0.9f));
    };
    computerHand->run(sequence(place(home), fadeIn(0.2f), press(first), delay(0.5f), press(second), delay(0.2f),
                               spawn(fadeOut(0.3f), moveTo(0.3f, home))));
    // These waits run beside the hand's sequence and are not tied to it. The hand reaches the
    // first card after 0.2 + 0.8 = 1 s, and the card turns at 1.4 s; if the hand's timing changes,
    // both waits must change too.
    turnUpForComputer(first, 1.4f, delay(0));
    turnUpForComputer(second, 3.3f, call(this, &PlayingCardView::checkCard));
}

void PlayingCardView::turnUpForComputer(int card, float wait, const Action& then) {
    cardBacks[card]->run(sequence(delay(wait), sound("Tap button.mp3"), narrow()));
    cardFaces[card]->run(sequence(delay(wait + 0.1f), widen(), then));
}

// A flip by the child or a new computer turn starts the wait of 15 afresh.
void PlayingCardView::restartIdleVoice() { reschedule(&PlayingCardView::playIdleVoice, 15); }

void PlayingCardView::playIdleVoice() { playEffect(kUrgeToWin); }

}  // namespace pomvale

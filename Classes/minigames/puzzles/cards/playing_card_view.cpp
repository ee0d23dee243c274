/*
 * Builds the card table and plays the opening of the game. The constructor sets out the room, the
 * deck and both sides with input off. checkViewStart() then starts a chain in which each step sets
 * off the next: the backs are dealt, the faces are shown for a second, the backs cover them again,
 * and the first turn begins. A card's number ties its face to its back, and the two share a place
 * only once the faces have been shown.
 */
#include "minigames/puzzles/cards/playing_card_view.h"

#include <utility>

namespace pomvale {
namespace {

using namespace card_rules;

constexpr Vec2 kDeck{744, 144};
constexpr Vec2 kDeckRise{0, 300};
constexpr Vec2 kBat{507, 659};

// Slots run in reading order, four to a row: slot 6 is column 2 of row 1, at {578, 397}.
constexpr Vec2 slotPosition(int slot) {
    constexpr std::array<float, 4> kColumns{341, 459, 578, 694}, kRows{523, 397, 273, 144};
    return {kColumns[slot % 4], kRows[slot / 4]};
}

}  // namespace

PlayingCardView::PlayingCardView() : MiniGame(kCardGame, "Playing Card View") {
    constexpr Seat kComputerSeat{.board = {204, 283},
                                 .boardAnchor = {0.72f, 0.1f},
                                 .character = {193, 387},
                                 .badge = {197, 220},
                                 .badgePicture = "PlusBlue_10.png"};
    constexpr Seat kPlayerSeat{.board = {793, 283},
                               .boardAnchor = {0.28f, 0.1f},
                               .character = {824, 387},
                               .badge = {817, 220},
                               .badgePicture = "PlusGreen_10.png"};
    disableInput();
    addSettingPanel();
    particles = addBursts(1'000'000'000);
    showHint();

    buildRoom();
    buildCards();
    // Gives 2 to 5, so the computer never looks like the player, who is character 1.
    computer = buildSide(kComputerSeat, 2 + randomBelow(4));
    player = buildSide(kPlayerSeat, 1);
    computerHand = addTransparent(this, "BlinkHand.png", kWindowCentre, 200);
    computerHand->setAnchor({0.1f, 0.79f});
    listenForTouches();
}

void PlayingCardView::buildRoom() {
    createSprite(this, "Ipad_Background.png", kWindowCentre);
    createSprite(this, "Tv_bat.png", kBat);
    Sprite* closedEyes = addHidden(this, "Tv_eye_Close.png", kBat);
    // The closed eyes lie hidden over the bat and flash twice within 0.6 seconds after each pause
    // of 3, which makes the bat blink.
    closedEyes->run(forever(sequence(delay(3), blink(0.6f, 2))));
    createSprite(this, "Card_TV.png", {508, kWindowCentre.y});
}

void PlayingCardView::buildCards() {
    const auto faceNumbers = FindRandomCard();
    const auto slots = FindRandomPosition();
    for (int pair = 0; pair < kPairCount; ++pair) logDebug("Rnd No {} : {}", pair + 1, faceNumbers[pair]);

    for (int card = 0; card < kCardCount; ++card) {
        // Halving the card's number gives its pair, so cards 6 and 7 both show the picture of pair
        // 3. The faces are at their shuffled slots from the start.
        cardFaces[card] = addHidden(this, fmt::format("Card_{}.png", faceNumbers[card / 2]), slotPosition(slots[card]));

        // Card 0 isn't shifted, cards 1 and 2 move one unit right and down, and card 15 moves
        // eight. The z below falls from 99 to 84, so card 0 lies on top and is also the first
        // dealt.
        const int shift = (card + 1) / 2;  // Gives the deck its thickness.
        cardBacks[card] =
            createSprite(this, "Main_Card.png", kDeck - kDeckRise + Vec2{1, -1} * float(shift), 99 - card);
        cardBacks[card]->run(sequence(delay(1), moveBy(0.3f, kDeckRise)));
    }
}

PlayingCardView::Side PlayingCardView::buildSide(const Seat& seat, int character) {
    Sprite* board = createSprite(this, "Tv_CharBack1.png", seat.board);
    board->setAnchor(seat.boardAnchor);
    Label* label =
        board->addChild(create<Label>("00", TextStyle{.font = "arial.ttf.ttf", .size = 40, .isSystemFont = true}));
    // The label is a child of the board, so its place is measured within the board and not on the
    // screen.
    label->setPosition({board->size().width / 2, board->size().height / 3.5f});

    Sprite* badge = addHidden(this, seat.badgePicture, seat.badge);
    badge->setScale(0.5f);
    badge->setColor({150, 50, 190});
    return {.board = board,
            .character = createSprite(this, fmt::format("TV_Char{}.png", character), seat.character, 10),
            .scoreLabel = label,
            .plusBadge = badge,
            .badgeStart = seat.badge,
            .characterNumber = character};
}

void PlayingCardView::checkViewStart() {
    // Clears the global flag as it reads it, so the opening runs once for each time the flag is
    // set.
    if (!std::exchange(globals.isViewStart, false)) return;
    restartIdleVoice();
    scheduleOnce(&PlayingCardView::BeforeStartRace, 1);
}

void PlayingCardView::BeforeStartRace() { scheduleOnce(&PlayingCardView::CardEntryEffect, 0.5f); }

/// The backs are all alike, so they are dealt in reading order, and only later take the places of their faces.
void PlayingCardView::CardEntryEffect() {
    for (int card = 0; card < kCardCount; ++card) {
        // Each card leaves 0.1 seconds after the one before. Card 15 waits 1.6 seconds and lands
        // at 1.9, and after its extra 1.3 the faces are shown, 3.2 seconds from the start of the
        // deal.
        const Action deal =
            sequence(delay(0.1f * float(card + 1)),
                     spawn(moveTo(0.3f, slotPosition(card)), CCSoundAction("Card entry in screen.mp3", 0.3f)));
        const bool isLast = card == kCardCount - 1;
        cardBacks[card]->run(isLast ? sequence(deal, delay(1.3f), call(this, &PlayingCardView::firstTimeShowCard))
                                    : deal);
    }
}

void PlayingCardView::firstTimeShowCard() {
    playEffect("Card Tap flip.mp3");
    for (int card = 0; card < kCardCount; ++card) {
        cardFaces[card]->show();
        // The face isn't hidden but squeezed to no width, so turning it up later means widening it
        // again.
        cardFaces[card]->run(sequence(delay(1), scaleTo(0, 0, 1)));
        cardBacks[card]->hide();
        // The move is made while the back is hidden, so the player doesn't see it jump. From here
        // on a back covers the face of the same number.
        cardBacks[card]->setPosition(cardFaces[card]->position());
        cardBacks[card]->run(sequence(delay(1), showSelf()));
    }
    // Two seconds leave time for the faces to close, which happens after one, before touches
    // count.
    scheduleOnce("first turn", 2, [this] {
        TouchOn();
        TurnChange();
    });
}

}  // namespace pomvale

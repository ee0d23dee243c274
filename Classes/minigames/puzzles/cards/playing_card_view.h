#pragma once

#include <optional>

#include "minigames/common/mini_game.h"
#include "minigames/puzzles/cards/card_rules.h"

namespace pomvale {

/// The memory game: the child and the computer take turns to find pairs among sixteen cards. It has no back key.
class PlayingCardView : public MiniGame {
public:
    PlayingCardView();

private:
    struct Seat {
        Vec2 board, boardAnchor, character, badge;
        const char* badgePicture;
    };

    struct Side {
        Sprite* board;
        Sprite* character;
        Label* scoreLabel;
        Sprite* plusBadge;
        Vec2 badgeStart;
        int characterNumber;  ///< Of its picture, which the portrait on the result shares.
        int score = 0;

        void showTurn(bool hasTurn) const;
        void scorePair();
    };

    // playing_card_view.cpp: the scene and the deal.
    void buildRoom();
    void buildCards();
    Side buildSide(const Seat& seat, int character);
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void BeforeStartRace();
    void CardEntryEffect();
    void firstTimeShowCard();

    // turns.cpp
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void TouchOn();
    void TurnChange();
    void ComputerTurn();
    void turnUpForComputer(int card, float wait, const Action& then);
    void restartIdleVoice();
    void playIdleVoice();

    // scoring.cpp
    void checkCard();
    void keepPair(int first, int second);
    void turnDown(int card, const Action& then);
    void PhaseComplete();
    void Congo_Popup();

    // A card turns over by its one side narrowing to nothing, and the other widening.
    static Action narrow() { return scaleTo(0.1f, 0, 1); }
    static Action widen() { return scaleTo(0.1f, 1); }

    card_rules::ForEachCard<Sprite*> cardFaces{}, cardBacks{};
    card_rules::ForEachCard<bool> matched{};
    std::optional<int> firstCard, secondCard;
    int pickCount = 0;  ///< Which card of the turn the finger is on; 0 for neither.
    bool isPlayerTurn = false;
    bool isFlipping = false;  ///< Input is off meanwhile, but an overlay may switch it on again.
    bool computerHasPicked = false;

    Side player{}, computer{};
    ParticleSetup* particles;
    Sprite* computerHand;
};

}  // namespace pomvale

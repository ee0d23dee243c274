#pragma once

#include "engine/geometry.h"

namespace pomvale {

/// What the start hint and the result say for one mini-game. Texts are keys of the text table.
struct PopupContent {
    struct Line {
        const char* text = nullptr;  ///< None hides the label.
        const char* voice = "";
        engine::Vec2 position{568, 60};
    };

    /// How a contest shows both sides' scores.
    enum class Scores { None, OnLossWithCaptions, Points, Times };

    int gameId = 0;
    int chore = 0;    ///< The day plan's chore that a result closes, if any.
    int request = 0;  ///< Or its request slot.
    int character = 1;
    Line hint, praise, tryAgain;
    Scores scores = Scores::None;
};

/// An id that is no game gets a row without voices.
const PopupContent& popupContent(int gameId);

/// Takes the game's chore or request off the day plan.
void closeDayPlanEntry(int gameId);

/// The stars for a score at cards.
int starsForScore(int score);

}  // namespace pomvale

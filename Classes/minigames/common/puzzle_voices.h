#pragma once

#include <array>

namespace pomvale {

/// The idle voice of the games that can be lost: the cards and the search.
inline constexpr const char* kUrgeToWin = "Let's win this game.mp3";
/// The praise of those two and of the music box.
inline constexpr std::array kPuzzlePraise{"Great.mp3",     "Nice.mp3",      "Wow.mp3",          "Well done.mp3",
                                          "Wonderful.mp3", "Very Good.mp3", "That's Great.mp3", "That's Perfect.mp3",
                                          "Superb.mp3",    "Excellent.mp3"};

}  // namespace pomvale

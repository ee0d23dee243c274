#pragma once

#include <array>

#include "core/timed_actions.h"

namespace pomvale {

/// One of these follows each finished task of the floor and the plant care.
inline constexpr std::array kTaskPraise{"Well done.mp3", "Very Good.mp3",    "Good Job.mp3",
                                        "Too Good.mp3",  "That's Great.mp3", "Wonderful.mp3"};

/// The praise of the cards, the search and the music box.
inline constexpr std::array kPuzzlePraise{"Great.mp3",     "Nice.mp3",      "Wow.mp3",          "Well done.mp3",
                                          "Wonderful.mp3", "Very Good.mp3", "That's Great.mp3", "That's Perfect.mp3",
                                          "Superb.mp3",    "Excellent.mp3"};

/// Spurs the child on in a game that can be lost.
inline constexpr const char* kUrgeToWin = "Let's win this game.mp3";

/// Plays one of a list of voices, each as likely as the others.
template <class Voices>
SoundId playOneOf(const Voices& voices) {
    return playEffect(randomItem(voices));
}

/// Waits, and then plays the sound for `seconds` at most.
inline Action soundAfter(float wait, std::string file, float seconds) {
    return sequence(delay(wait), CCSoundAction(std::move(file), seconds));
}

/// Waits, and then repeats the sound until `seconds` are over.
inline Action loopAfter(float wait, std::string file, float seconds) {
    return sequence(delay(wait), CCSoundAction(std::move(file), seconds, true));
}

/// The swish of a panel or a tool that slides into its place.
inline Action panelSoundAfter(float wait) { return soundAfter(wait, "Panel Entry.mp3", 1); }

}  // namespace pomvale

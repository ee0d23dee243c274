#pragma once

#include "drive/players.h"

namespace pomvale::boat_race_player {

/// Waits for the boats and the start hint, and closes it.
void start(Driver& driver);
/// One tap, and the wait until the button answers again.
void tapThrottle(Driver& driver);
/// Keeps tapping until `done`, and takes each booster if `boosts`.
void race(Driver& driver, bool boosts, const Driver::Condition& done);

// From the entry of the boats to the result.
void play(Driver& driver);
void comeSecond(Driver& driver);
/// Never taps, so that the countdown runs out.
void lose(Driver& driver);

}  // namespace pomvale::boat_race_player

#pragma once

#include "drive/players.h"

namespace pomvale::grill_player {

/// The number of a shaker's icon on the panel.
enum Shaker { kSalt = 2, kPepper = 3 };

/// Taps whenever a piece passes over the skewer, until all three skewers are full; then waits for the grill.
void fillSkewers(Driver& driver);

// Places count from 0, in the order in which they are oiled. These return with the finger lifted.

/// Rubs the skewer until it is oiled, or for that many moves.
void oil(Driver& driver, int place, int moves = 100);
/// Carries a shaker to the place's label in `seconds`, as soon as there is input.
void shake(Driver& driver, Shaker shaker, int place, float seconds = 0.5f);

void play(Driver& driver);

}  // namespace pomvale::grill_player

#pragma once

#include "drive/players.h"

namespace pomvale::fridge_player {

// Each of these waits until its thing can be taken, and returns with the finger lifted.

/// `number` is that of the piece's picture, from 1 to 4.
void throwAway(Driver& driver, int number);
void clearRubbish(Driver& driver);
/// Returns the picture number of the item that comes out of the basket.
int waitForItem(Driver& driver);
void carryItem(Driver& driver, int number, Vec2 target);

void play(Driver& driver);

}  // namespace pomvale::fridge_player

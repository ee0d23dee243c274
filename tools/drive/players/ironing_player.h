#pragma once

#include "drive/players.h"

namespace pomvale::ironing_player {

/// Waits until the iron can be taken, and takes it. The finger stays down.
void takeIron(Driver& driver);
/// Irons the cloth on the board until the iron leaves the finger.
void iron(Driver& driver);
/// Follows the fold lines until the cloth flies to the stack.
void fold(Driver& driver);

void play(Driver& driver);

}  // namespace pomvale::ironing_player

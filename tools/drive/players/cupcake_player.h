#pragma once

#include "drive/players.h"

namespace pomvale::cupcake_player {

// The steps, in order. Each waits for its turn, and returns with the finger lifted as soon as the step is done.
// Ingredients, fruits, cups and garnishes count from 0, from the top or the left.
void pour(Driver& driver, int ingredient);
void addFruit(Driver& driver, int fruit);
void mix(Driver& driver, float seconds = 2.5f);
void fillCone(Driver& driver);
void frost(Driver& driver);
void garnish(Driver& driver, int garnish, int cup);

/// Leaves the finger down on the mixer's switch.
void pressSwitch(Driver& driver);

/// Chooses its fruit and garnishes at random.
void play(Driver& driver);

}  // namespace pomvale::cupcake_player

#pragma once

#include "drive/players.h"

namespace pomvale::fish_tank_player {

// The steps, in order. Each waits for its tool or panel, and returns with the finger lifted as soon as it is done.
void brush(Driver& driver);
void fill(Driver& driver);
void decorate(Driver& driver);
/// Puts in fish of these kinds, from 1 to 10.
void stock(Driver& driver, const std::vector<int>& kinds);
void feed(Driver& driver);

/// Takes a tool, item or fish by its picture. The finger stays down.
void grab(Driver& driver, std::string_view picture);

void play(Driver& driver);

}  // namespace pomvale::fish_tank_player

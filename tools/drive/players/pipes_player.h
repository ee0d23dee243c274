#pragma once

#include "drive/players.h"

namespace pomvale::pipes_player {

/// By its number in the layout.
const Node& piece(const Driver& driver, std::size_t number);
/// Taps a piece until it stands at this angle.
void turnTo(Driver& driver, std::size_t number, int degrees);

/// Closes the hint, and waits until the pieces answer.
void start(Driver& driver);
/// Lays one of the three ways, 1 to 3.
void connect(Driver& driver, int path);
/// Winds the wheel until the valve opens.
void openValve(Driver& driver);

void play(Driver& driver);

}  // namespace pomvale::pipes_player

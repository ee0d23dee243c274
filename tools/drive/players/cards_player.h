#pragma once

#include "drive/players.h"

namespace pomvale::cards_player {

/// The faces that lie face down, with each pair's two side by side.
std::vector<const Node*> hiddenFaces(const Driver& driver);
/// Returns when the child may turn a card, or the result shows.
void waitForTurn(Driver& driver);

// Each of these waits for the child's turn.
void findPair(Driver& driver);
void miss(Driver& driver);

/// Finds that many pairs (not seven), and leaves the rest to the computer; fewer than four lose.
void playFor(Driver& driver, int pairs);
inline void play(Driver& driver) { playFor(driver, 8); }

}  // namespace pomvale::cards_player

#pragma once

#include "drive/players.h"

namespace pomvale::blocks_player {

/// Where a piece stands in the finished tower, in the scene's own space.
struct Place {
    int tag;
    Vec2 position;
};

int puzzleNumber(const Driver& driver);
const Node& piece(const Driver& driver, int tag);
/// The puzzle's movable pieces, in an order in which they can be stacked.
const std::vector<Place>& plan(int puzzleNumber);

/// Closes the hint, and waits until pieces can be taken.
void start(Driver& driver);
/// Takes a piece, putting aside any that are in the finger's way, and holds it with its middle at the place.
void carry(Driver& driver, const Place& place);
/// Clears the building site and stacks the pieces. Returns with the last one just let go.
void build(Driver& driver, const std::vector<Place>& places);

void play(Driver& driver);

}  // namespace pomvale::blocks_player

#pragma once

#include "drive/players.h"

namespace pomvale::plant_care_player {

enum Tool { kSpray = 1, kTongs, kScissors };

/// Takes a tool from the panel. The finger stays down.
void take(Driver& driver, Tool tool);
/// Where the finger must be for the tool's tip to be at `point`.
Vec2 fingerFor(const Driver& driver, Tool tool, Vec2 point);
std::vector<const Node*> insects(const Driver& driver);

// These need their tool in hand, and leave the finger down.
void spraySpots(Driver& driver);
/// Another insect that is on the way may be caught instead.
void grabInsect(Driver& driver);
void carryToJar(Driver& driver);

// The tasks, which can be done in any order. Each takes its tool, and returns with the finger lifted.
void spray(Driver& driver);
void catchInsects(Driver& driver);
void snip(Driver& driver);

void play(Driver& driver);

}  // namespace pomvale::plant_care_player

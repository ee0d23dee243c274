#pragma once

#include "drive/players.h"

namespace pomvale::music_box_player {

// Parts and carts go by the numbers of their pictures. The panel's page is turned when that is needed.

const Node& outline(const Driver& driver, int part);
/// Lets the part go with its middle on `point`.
void carryPart(Driver& driver, int part, Vec2 point);
void fitPart(Driver& driver, int part);
/// Makes that many moves over a point.
void rub(Driver& driver, Vec2 point, int moves);
void tighten(Driver& driver, int screw);
/// Returns when the wheel has been built.
void repair(Driver& driver);

const Node& wheel(const Driver& driver);
std::vector<Vec2> emptySeats(const Driver& driver);
void carryCart(Driver& driver, int cart, Vec2 point);

void play(Driver& driver);

}  // namespace pomvale::music_box_player

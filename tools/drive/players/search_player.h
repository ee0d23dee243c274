#pragma once

#include "drive/players.h"

namespace pomvale::search_player {

/// The things on the table that the panel asks for, in its order; and those that it doesn't.
std::vector<const Node*> targets(const Driver& driver);
std::vector<const Node*> decoys(const Driver& driver);

/// Waits until the table takes touches, and drags it if the thing is out of reach.
void reach(Driver& driver, const Node& thing);
/// Reaches the thing and taps it.
void pick(Driver& driver, const Node& thing);

void play(Driver& driver);
/// Taps wrong things until the time is gone.
void lose(Driver& driver);

}  // namespace pomvale::search_player

#pragma once

#include "drive/players.h"

namespace pomvale::fishing_player {

/// Takes the rod, which starts the contest the first time. The finger stays down for the steps that follow.
void grabRod(Driver& driver);
/// Chases open mouths until a fish hangs in the net. Returns false if the pond is empty first.
bool netFish(Driver& driver);
void landFish(Driver& driver);

/// Whether a fish shows an open mouth.
bool isOpen(const Node* fish);
/// The fish that are still in the pond.
std::vector<const Node*> fishInPond(const Driver& driver);

/// Plays from the start hint to the result, and leaves the rest to the computer after `limit` fish.
void playFor(Driver& driver, int limit);
void play(Driver& driver);
void lose(Driver& driver);

}  // namespace pomvale::fishing_player

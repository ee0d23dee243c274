#pragma once

#include "drive/players.h"

namespace pomvale::toys_player {

struct Match {
    const Node* toy;
    const Node* shadow;
};

/// Waits until the shadow of a toy that is still on the floor has landed.
Match waitForTurn(Driver& driver);
/// Takes a toy, and lets it go with its middle on `point`.
void carry(Driver& driver, const Node& toy, Vec2 point);
void playTurn(Driver& driver);

void play(Driver& driver);

}  // namespace pomvale::toys_player

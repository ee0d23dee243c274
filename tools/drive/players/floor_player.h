#pragma once

#include "drive/players.h"

namespace pomvale::floor_player {

// The steps, in order. Each waits for its tool, and returns with the finger lifted as soon as the step is done.
void sweep(Driver& driver);
void scoop(Driver& driver);
void emptyPan(Driver& driver);
/// `afterGrab` is called each time that the mop has been taken.
void mop(
    Driver& driver, const std::function<void()>& afterGrab = [] {});

void play(Driver& driver);

}  // namespace pomvale::floor_player

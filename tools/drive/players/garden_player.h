#pragma once

#include "drive/players.h"

namespace pomvale::garden_player {

constexpr std::array<Vec2, 3> kHoles{{{361, 388}, {538, 230}, {702, 394}}};

// From the working end of each tool to the finger.
constexpr Vec2 kShovelGrip{165, 50};
constexpr Vec2 kPotGrip{200, 250};

/// Waits for the tool and takes it. The finger stays down.
void grab(Driver& driver, std::string_view tool);
/// Turns to the packet's page if need be, and drops the packet on `target`.
void carryPacket(Driver& driver, int packet, Vec2 target);

// The steps, in order. Each waits for its tool, and returns with the finger lifted as soon as the step is done.
void rake(Driver& driver);
void dig(Driver& driver);
void sow(Driver& driver, const std::array<int, 3>& packets);
void water(Driver& driver);

void play(Driver& driver);

}  // namespace pomvale::garden_player

#pragma once

#include "drive/players.h"

namespace pomvale::washing_machine_player {

/// How the player knows a load's things.
struct Load {
    const char* dirtyCloth;  ///< With {} for the number.
    const char* washedCloth;
    const char* bottle;
    Vec2 basket;
};

constexpr Load kWhites{"Whit_Dirt_cloth_{}.png", "Whit_without_dirt_cloth_{}.png", "Whit_clothBottol.png", {165, 80}};
constexpr Load kColours{
    "Color_Dirt_cloth_{}.png", "Color_without_dirt_cloth_{}.png", "ColorBottol_Open.png", {570, 80}};

constexpr Vec2 kDrum{530, 420};
constexpr Vec2 kDrawer{500, 610};
constexpr Vec2 kStartButton{634, 634};
constexpr std::array<Vec2, 2> kClips{{{235, 560}, {785, 560}}};

// The steps, in order. Each returns with the finger lifted, when the next can begin.
void sort(Driver& driver, const Load& load);
void putIn(Driver& driver, const Load& load);
void pour(Driver& driver, const Load& load);
void runMachine(Driver& driver);
void takeOut(Driver& driver, const Load& load);
/// The four steps above.
void wash(Driver& driver, const Load& load);
/// Hangs the load's next cloth on the left (0) or right (1) clips. Returns where the finger was as they took it.
Vec2 hang(Driver& driver, const Load& load, int side);

void play(Driver& driver);

}  // namespace pomvale::washing_machine_player

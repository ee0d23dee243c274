#pragma once

#include "drive/players.h"

namespace pomvale::old_laundry_player {

/// Where the player finds a wash's things, in the window.
struct Wash {
    Vec2 basket, bottle;
};

constexpr Wash kColours{{524, 190}, {964, 527}};
constexpr Wash kWhites{{224, 190}, {838, 528}};

constexpr Vec2 kDoor{459, 431};
constexpr std::array<Vec2, 3> kClips{{{273, 610}, {556, 610}, {849, 610}}};

// The steps, in order. Each returns with the finger lifted.
void openDoor(Driver& driver);
void putIn(Driver& driver, const Wash& wash);
void pour(Driver& driver, const Wash& wash);
void runMachine(Driver& driver);
void takeOut(Driver& driver, const Wash& wash);
/// The four steps above.
void wash(Driver& driver, const Wash& wash);
void hang(Driver& driver, const Wash& wash, int clip);
/// Hangs the two colours in turn, from the cloth with this number (0 to 11) to the last.
void hangFrom(Driver& driver, int first);

/// There is no result: it returns after the closing voice.
void play(Driver& driver);

}  // namespace pomvale::old_laundry_player

#pragma once

#include <random>

#include "drive/driver.h"

namespace pomvale {

/// A small child: taps, drags and presses back at random. It has its own source of chance, apart from the game's.
class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : driver_(driver), chance_(seed) {}

    void romp(float seconds);
    /// One tap, drag, key press or pause.
    void act();

    /// Of a hundred acts, how many are the back key.
    int backKeyShare = 3;

private:
    float upTo(float limit) { return float(chance_() % 10000) / 10000 * limit; }
    Vec2 somewhere();

    Driver& driver_;
    std::mt19937 chance_;
};

}  // namespace pomvale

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

    /// Keeps it off the back key and the back button, so that it gets deep into a game.
    void stayPut() { staysPut_ = true; }

private:
    float upTo(float limit) { return float(chance_() % 10000) / 10000 * limit; }
    Vec2 somewhere();
    Vec2 somewhereToPress();

    Driver& driver_;
    std::mt19937 chance_;
    bool staysPut_ = false;
};

}  // namespace pomvale

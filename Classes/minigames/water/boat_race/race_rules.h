#pragma once

#include <algorithm>
#include <array>

namespace pomvale::race {

constexpr float kFinishX = 9600;

/// The boats move in steps of this many seconds. A speed is the distance of one step.
constexpr float kStep = 0.1f;
constexpr float kIdleSpeed = 10;
constexpr float kCruiseSpeed = 20;  ///< The computer's.
constexpr float kFastSpeed = 25;
constexpr float kBoostSpeed = 40;

constexpr int kTapsForBooster = 11;
constexpr int kBoostersPerRace = 4;

constexpr float speedAfterTap(float speed) { return speed < kFastSpeed ? speed + 2 : speed; }
/// After a second without a tap.
constexpr float speedAfterRest(float speed) { return speed > 11 ? std::max(speed - 3, kIdleSpeed) : speed; }

struct Stage {
    float fromX;
    bool surges;
    const char* voice;
};

/// The computer races the same way every time.
inline constexpr std::array kComputerPlan{
    Stage{.fromX = 2600, .surges = true, .voice = "Be quick.mp3"},
    Stage{.fromX = 4600, .surges = false, .voice = "Hey Let's be Faster.mp3"},
    Stage{.fromX = 6000, .surges = true, .voice = "Hurry Up.mp3"},
    Stage{.fromX = 8000, .surges = false, .voice = ""},
};

}  // namespace pomvale::race

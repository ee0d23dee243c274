#pragma once

#include <cstdint>

namespace engine {

/// Game time is counted in whole ticks, so that a duration of whole frames ends on its frame, without drift.
using Ticks = std::int64_t;

constexpr int kFramesPerSecond = 60;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
constexpr Ticks kFrameTicks = 100;
constexpr Ticks kSecondTicks = kFrameTicks * kFramesPerSecond;
constexpr Ticks kEndless = Ticks{1} << 60;

constexpr Ticks toTicks(double seconds) { return seconds > 0 ? Ticks(seconds * kSecondTicks + 0.5) : 0; }
constexpr float toSeconds(Ticks ticks) { return float(double(ticks) / kSecondTicks); }

}  // namespace engine

#include "engine/ducking.h"

#include <algorithm>
#include <cmath>

#include "engine/ticks.h"

namespace engine {
namespace {

constexpr float kDownSeconds = 0.03f;
/// After the last voice, before the rest comes back up.
constexpr float kHoldSeconds = 0.25f;
constexpr float kUpSeconds = 0.6f;

}  // namespace

void Ducking::step(bool speaking) {
    quietFrames_ = speaking ? 0 : quietFrames_ + 1;
    if (speaking) {
        depth_ = std::min(1.0f, depth_ + kFrameSeconds / kDownSeconds);
    } else if (quietFrames_ * kFrameSeconds > kHoldSeconds) {
        depth_ = std::max(0.0f, depth_ - kFrameSeconds / kUpSeconds);
    }
}

float Ducking::gain(float decibels) const {
    // The fade is even in decibels, as the ear hears it.
    return std::pow(10.0f, -decibels * depth_ / 20);
}

}  // namespace engine

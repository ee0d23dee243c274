#pragma once

#include "core/helpers.h"

namespace pomvale {

/// The endless pulse of a thing that waits to be picked up.
inline Action beckon(float seconds = 0.5f, float peak = 1.1f, float rest = 1) {
    return forever(pulse(seconds, peak, rest));
}

/// Takes a dropped thing back to its place, with a little overshoot.
inline Action flyBack(Vec2 home, float seconds = 0.3f) { return easeBackOut(moveTo(seconds, home)); }

/// Hit tests in the node's parent's space.
inline bool isOn(const Node* node, Vec2 point) { return node->box().contains(point); }
inline bool meet(const Node* one, const Node* other) { return one->box().overlaps(other->box()); }

inline float randomBetween(float low, float high) { return std::lerp(low, high, float(randomNumber()) / 0x1p32f); }

/// Plays one of a list of voices, each as likely as the others.
template <class Voices>
SoundId playOneOf(const Voices& voices) {
    return playEffect(randomItem(voices));
}

}  // namespace pomvale

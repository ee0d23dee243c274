#pragma once

#include "core/helpers.h"

namespace pomvale {

/// The endless pulse of a thing that waits to be picked up.
inline Action beckon(float seconds = 0.5f, float peak = 1.1f, float rest = 1) {
    return forever(pulse(seconds, peak, rest));
}

/// The endless pulse of a ring that marks a target.
inline Action ringPulse(float small = 0.3f, float large = 0.8f) {
    return forever(sequence(scaleTo(0.5f, small), delay(0.01f), scaleTo(0.5f, large), delay(0.01f)));
}

/// Goes to and fro for ever, in `seconds` each way.
inline Action swing(float seconds, Vec2 by) { return forever(sequence(moveBy(seconds, by), moveBy(seconds, -by))); }

/// Takes a dropped thing back to its place, with a little overshoot.
inline Action flyBack(Vec2 home, float seconds = 0.3f) { return easeBackOut(moveTo(seconds, home)); }

/// Keeps something from happening too often, by having a node run a wait. False while the node is still busy.
inline bool startCooldown(Node* node, float seconds) {
    if (node->hasActions()) return false;
    node->run(delay(seconds));
    return true;
}

}  // namespace pomvale

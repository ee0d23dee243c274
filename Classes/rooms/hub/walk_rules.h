#pragma once

#include <optional>
#include <vector>

#include "core/prelude.h"
#include "rooms/hub/zone.h"

namespace pomvale {

/// Moves a target that lies in its zone back onto the floor.
struct WalkBand {
    Zone zone;
    std::optional<float> toX, toY;
};

/// Where in a room the heroine can be led.
struct WalkRules {
    std::vector<Zone> noGo;          ///< A finger here leaves her standing.
    std::vector<Zone> noGoOnScreen;  ///< The same, in the window's space.
    std::vector<WalkBand> bands;     ///< The first that matches holds. All rooms share a last one, at the front.
    /// A rule that applies makes her walk, unless she is heading far to the right.
    bool rulesSetGait = false;
};

/// The heroine's next stretch of the way.
struct Stride {
    Vec2 walkTo;
    float seconds = 0;
    bool isRunning = false;
};

/// Her speed follows from the distance to the finger, wherever the rules then send her. `finger` is in the room's
/// space, which is scrolled by `scrollX`.
Stride planStride(const WalkRules& rules, Vec2 charPos, Vec2 finger, float scrollX);

/// The further back she stands, the smaller she is drawn.
constexpr float depthScale(float y) { return float(0.715 - y / 1200.0); }

}  // namespace pomvale

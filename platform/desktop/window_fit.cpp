#include "desktop/window_fit.h"

#include <algorithm>

#include "engine/geometry.h"

namespace desktop {

Placement fitWindow(const Area& area, const Frame& frame) {
    // Steps of 4 by 3 keep the shape exact. The window fits below its least size too: one that lay past the screen
    // would hide the game's edges, or its title bar, and a window manager may not let it be moved to show them. At
    // the least it has one step, where a frame leaves the area no room.
    constexpr int kMostSteps = int(engine::kWindow.width) / 4;
    static_assert(kMostSteps * 3 == int(engine::kWindow.height));
    const int across = area.width - frame.left - frame.right, down = area.height - frame.top - frame.bottom;
    const int steps = std::clamp(std::min(across / 4, down / 3), 1, kMostSteps);

    const int width = steps * 4, height = steps * 3;
    const auto middle = [](int start, int extent, int inside) { return start + std::max(0, extent - inside) / 2; };
    return {.x = middle(area.x, area.width, frame.left + width + frame.right),
            .y = middle(area.y, area.height, frame.top + height + frame.bottom),
            .width = width,
            .height = height};
}

Extent leastSize(const Placement& window) {
    // Both are of the game's shape, so the smaller in one way is the smaller in the other.
    return {.width = std::min(kLeastWidth, window.width), .height = std::min(kLeastHeight, window.height)};
}

}  // namespace desktop

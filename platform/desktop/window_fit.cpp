#include "desktop/window_fit.h"

#include <algorithm>

#include "engine/geometry.h"

namespace desktop {

Placement fitWindow(const Area& area, const Frame& frame) {
    // Steps of 4 by 3 keep the shape exact. The window is never smaller than its least size.
    constexpr int kFewestSteps = kLeastWidth / 4;
    static_assert(kFewestSteps * 3 == kLeastHeight);
    constexpr int kMostSteps = int(engine::kWindow.width) / 4;
    static_assert(kMostSteps * 3 == int(engine::kWindow.height));
    const int across = area.width - frame.left - frame.right, down = area.height - frame.top - frame.bottom;
    const int steps = std::clamp(std::min(across / 4, down / 3), kFewestSteps, kMostSteps);

    const int width = steps * 4, height = steps * 3;
    const auto middle = [](int start, int extent, int inside) { return start + std::max(0, extent - inside) / 2; };
    return {.x = middle(area.x, area.width, frame.left + width + frame.right),
            .y = middle(area.y, area.height, frame.top + height + frame.bottom),
            .width = width,
            .height = height};
}

}  // namespace desktop

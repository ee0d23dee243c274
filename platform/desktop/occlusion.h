#pragma once

#include <vector>

#include "engine/geometry.h"

namespace desktop {

/// The areas of a target that solid pictures in front have covered, so that nothing need be drawn behind them.
class Occlusion {
public:
    /// A small box is ignored: cutting round it would cost more than it saves.
    void cover(const engine::Rect& box);
    /// What is left of `box`, in pieces.
    std::vector<engine::Rect> uncovered(const engine::Rect& box) const;
    /// Whether any of `box` is left uncovered.
    bool shows(const engine::Rect& box) const { return !uncovered(box).empty(); }

private:
    std::vector<engine::Rect> covered_;
};

}  // namespace desktop

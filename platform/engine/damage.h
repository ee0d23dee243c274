#pragma once

#include <span>
#include <vector>

#include "engine/renderer.h"

namespace engine {

/// Remembers what a target showed at its last frame, and finds where the next frame differs from it.
class Damage {
public:
    explicit Damage(Size size = kWindow) : bounds_{0, 0, size.width, size.height} {}

    /// The areas where `patches`, in drawing order, would change what `target` shows, and remembers them as its frame.
    /// Empty if nothing changes. After forget(), or on a target that has been drawn on by other means, it is the whole
    /// target.
    std::vector<Rect> compare(const Surface* target, std::span<const Patch> patches);
    /// The next frame changes all of the target.
    void forget() { known_ = false; }

    /// Counts the frames drawn on the window by other means than this.
    static inline std::uint64_t windowDrawings = 0;

private:
    /// A patch as it was drawn. Its surface may have gone since, so it keeps the surface's marks, not its address.
    struct Drawn {
        std::uint64_t surface = 0, drawings = 0;
        Affine transform;
        Rect area;
        Color color;
        Blend blend = Blend::Normal;
        std::vector<Vec2> fan;
        Rect box;  ///< Where it can touch the target.

        bool operator==(const Drawn& other) const;
    };

    Drawn remember(const Patch& patch) const;
    std::vector<Rect> changes(const std::vector<Drawn>& last, const std::vector<Drawn>& now) const;

    Rect bounds_;
    bool known_ = false;
    std::uint64_t target_ = 0, targetDrawings_ = 0;
    std::vector<Drawn> frame_;
};

/// Each area is a pass of the renderer over the patches that reach into it.
constexpr std::size_t kMostDamageAreas = 64;

/// Joins overlapping areas, and near ones where that saves passes, down to a few.
std::vector<Rect> simplified(std::vector<Rect> areas);

}  // namespace engine

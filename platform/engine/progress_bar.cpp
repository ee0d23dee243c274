/*
 * Draws the share of a picture that the percentage calls for, cut as a rectangle or as a round
 * sweep. Both forms go through the same draw(): the radial one has a change rate of zero, so its
 * area stays the whole picture and a fan of triangles does the cutting.
 */
#include "engine/progress_bar.h"

#include <algorithm>

#include "engine/canvas.h"

namespace engine {

ProgressBar::ProgressBar(std::string_view picture, Vec2 midpoint, Vec2 changeRate)
    : texture_(graphics().texture(picture)), midpoint_(midpoint), changeRate_(changeRate) {
    setAnchor({0.5f, 0.5f});
    setSize(texture_->size());
}

ProgressBar* ProgressBar::createRadial(std::string_view picture) {
    ProgressBar* bar = create<ProgressBar>(picture, Vec2{0.5f, 0.5f}, Vec2{});
    bar->radial_ = true;
    return bar;
}

void ProgressBar::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

// An axis with change rate 0 keeps its full extent, and one with rate 1 shrinks to the percentage.
// The clamp keeps the part inside the picture: at 40 percent, midpoint 1 gives 1 - 0.2 = 0.8, held
// to 0.6, so it covers 0.6 to 1.
Rect ProgressBar::filledArea() const {
    const Vec2 share{std::lerp(1.0f, percentage_ / 100, changeRate_.x),
                     std::lerp(1.0f, percentage_ / 100, changeRate_.y)};
    const auto start = [](float middle, float extent) { return std::clamp(middle - extent / 2, 0.0f, 1 - extent); };
    const auto [width, height] = texture_->size();
    return {start(midpoint_.x, share.x) * width, start(midpoint_.y, share.y) * height, share.x * width,
            share.y * height};
}

std::vector<Vec2> ProgressBar::filledFan() const {
    const Vec2 centre = texture_->size().centre();
    // Dividing by the longer component puts the point on the picture's border, and 45 degrees
    // falls on a corner whatever the proportions.
    const auto edgeAt = [&](float degrees) {
        const Vec2 ray{std::sin(radians(degrees)), std::cos(radians(degrees))};
        return centre + Vec2{ray.x * centre.x, ray.y * centre.y} / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    const float sweep = percentage_ * 3.6f;
    std::vector<Vec2> fan{centre, edgeAt(0)};
    // Corners already passed must be points of the fan, or its triangles would cut across them. At
    // 50 percent the sweep is 180, so 45 and 135 are added before the end point.
    for (float corner = 45; corner < sweep; corner += 90) fan.push_back(edgeAt(corner));
    fan.push_back(edgeAt(sweep));
    return fan;
}

void ProgressBar::draw(Canvas& canvas, const Affine& transform) {
    canvas.add(*texture_, {.transform = transform,
                           .area = filledArea(),
                           .color = color(),
                           .fan = radial_ ? filledFan() : std::vector<Vec2>{}});
}

}  // namespace engine

/*
 * Draws each dot as the same white disc texture, stretched over the dot's box and handed to the
 * canvas with the dot's colour.
 */
#include "engine/dot_node.h"

#include <algorithm>

#include "engine/canvas.h"

namespace engine {
namespace {

Image whiteDisc() {
    constexpr int kSide = 16;
    constexpr float kRadius = kSide / 2;
    Image disc{kSide, kSide};
    for (float y = 0.5f; y < kSide; ++y) {
        for (float x = 0.5f; x < kSide; ++x) {
            // Softens the rim: the pixel centre (0.5, 7.5) is 7.52 from the middle, so it gets 8 -
            // 7.52 = 0.48 of full opacity, which is 123.
            const float cover = std::clamp(kRadius - distance({x, y}, {kRadius, kRadius}), 0.0f, 1.0f);
            disc.pixels.push_back({.a = Opacity(cover * kOpaque)});
        }
    }
    return disc;
}

}  // namespace

DotNode::DotNode() : disc_(Texture::fromImage(whiteDisc())) {}

void DotNode::draw(Canvas& canvas, const Affine& transform) {
    for (const auto& [centre, radius, color] : dots_) {
        canvas.add(*disc_, transform, Rect::around(centre, {2 * radius, 2 * radius}), color);
    }
}

}  // namespace engine

/*
 * Keeps a list of covered boxes and cuts a box against each of them in turn, so that what is left
 * comes out as pieces that don't overlap. A cover shrinks to whole units before it joins the list.
 */
#include "desktop/occlusion.h"

namespace desktop {
namespace {

using engine::Rect;

constexpr float kSmallestArea = 64 * 64;

// The strips below and above take the box's full width, those beside the hole only its height, so
// none overlap. A 100 by 100 box with a hole from 20 to 60 both ways leaves 100x20, 100x40, 20x40
// and 40x40.
void addRemainder(const Rect& box, const Rect& cover, std::vector<Rect>& pieces) {
    const Rect hole = box.clipped(cover);
    if (hole.isEmpty()) return pieces.push_back(box);
    for (const Rect& side :
         {Rect{box.x, box.y, box.width, hole.y - box.y}, Rect{box.x, hole.top(), box.width, box.top() - hole.top()},
          Rect{box.x, hole.y, hole.x - box.x, hole.height},
          Rect{hole.right(), hole.y, box.right() - hole.right(), hole.height}}) {
        if (!side.isEmpty()) pieces.push_back(side);
    }
}

}  // namespace

void Occlusion::cover(const Rect& box) {
    // Whole units, so that no cut runs through the middle of a pixel.
    const engine::Vec2 corner{std::ceil(box.x), std::ceil(box.y)};
    const Rect inner{corner.x, corner.y, std::floor(box.right()) - corner.x, std::floor(box.top()) - corner.y};
    if (!inner.isEmpty() && inner.width * inner.height >= kSmallestArea) covered_.push_back(inner);
}

std::vector<Rect> Occlusion::uncovered(const Rect& box) const {
    std::vector<Rect> pieces, rest;
    if (!box.isEmpty()) pieces.push_back(box);
    for (const Rect& cover : covered_) {
        if (!cover.overlaps(box)) continue;
        rest.clear();
        for (const Rect& piece : pieces) addRemainder(piece, cover, rest);
        pieces.swap(rest);
    }
    return pieces;
}

}  // namespace desktop

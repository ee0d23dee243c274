/*
 * Splits a picture by its alpha into rectangles to draw, each marked as opaque or to be blended.
 * Coverage::of goes through it in rows of tiles, joins neighbours of the same ink into runs, and
 * hands each run to addRun, which may lengthen a piece of the row before. The rows must go from
 * the top down, as addRun looks for a match only above.
 */
#include "desktop/coverage.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr int kTile = 32;
constexpr int kSmallPicture = 96 * 96;  // Not worth cutting up.

enum class Ink { None, Some, Solid };

/// Looks one pixel beyond the tile, as far as filtering reaches.
Ink inkOfTile(const engine::Image& image, int left, int top) {
    int lowest = engine::kOpaque, highest = 0;
    // An opaque tile that borders on a clear pixel is thus Some, and is blended.
    for (int y = std::max(top - 1, 0); y < std::min(top + kTile + 1, image.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + kTile + 1, image.width); ++x) {
            lowest = std::min<int>(lowest, image.at(x, y).a);
            highest = std::max<int>(highest, image.at(x, y).a);
        }
        if (lowest < engine::kOpaque && highest > 0) return Ink::Some;
    }
    // Here the pixels seen are either all clear or all opaque.
    return highest == 0 ? Ink::None : Ink::Solid;
}

/// Adds a run of tiles, as part of the piece right above it if that is just as wide.
void addRun(std::vector<Coverage::Piece>& pieces, const Coverage::Piece& run) {
    const auto above = std::ranges::find_if(pieces, [&](const Coverage::Piece& piece) {
        return piece.opaque == run.opaque && piece.area.x == run.area.x && piece.area.width == run.area.width &&
               piece.area.y == run.area.top();
    });
    if (above == pieces.end()) pieces.push_back(run);
    else above->area = above->area.united(run.area);
}

}  // namespace

Coverage Coverage::of(const engine::Image& image) {
    const engine::Size size{float(image.width), float(image.height)};
    if (image.width * image.height <= kSmallPicture) return whole(size);

    Coverage coverage;
    for (int top = 0; top < image.height; top += kTile) {
        const int bottom = std::min(top + kTile, image.height);
        Ink runInk = Ink::None;
        // One step past the right edge counts as None, which closes a run that reaches it.
        for (int left = 0, runStart = 0; left < image.width + kTile; left += kTile) {
            const Ink ink = left < image.width ? inkOfTile(image, left, top) : Ink::None;
            if (ink == runInk) continue;
            if (runInk != Ink::None) {
                const int width = std::min(left, image.width) - runStart;
                // Rows count from the top, areas from the bottom: at height 100, the first row has
                // y 68, the second 36.
                addRun(coverage.pieces,
                       {{float(runStart), float(image.height - bottom), float(width), float(bottom - top)},
                        runInk == Ink::Solid});
            }
            runInk = ink;
            runStart = left;
        }
    }
    return coverage;
}

}  // namespace desktop

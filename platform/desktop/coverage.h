#pragma once

#include <vector>

#include "engine/renderer.h"

namespace desktop {

/// Where a picture has ink. Drawing it as these pieces skips its transparent parts, and blends only where it must.
struct Coverage {
    struct Piece {
        engine::Rect area;  ///< From the picture's bottom left.
        bool opaque;
    };

    static Coverage of(const engine::Image& image);
    /// For a picture whose content is not known.
    static Coverage whole(engine::Size size) { return {{{{0, 0, size.width, size.height}, false}}}; }

    std::vector<Piece> pieces;
};

}  // namespace desktop

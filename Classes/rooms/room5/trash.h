#pragma once

#include <optional>

#include "core/prelude.h"

namespace pomvale {

/// A bin, and four pieces of trash to drag into it. On a day without the chore none of it is there.
class Trash {
public:
    Trash(Node* scroll_layer, bool isOpen);

    /// Returns true if a piece lies at the point.
    bool pickUp(Vec2 point);
    bool isTrashDrag() const { return held.has_value(); }
    /// Returns true if the held piece has reached the bin, and so is thrown.
    bool carryTo(Vec2 finger);
    void putBack();
    bool isAllThrown() const { return pieces.empty(); }

private:
    struct Piece {
        Sprite* trash_piece;
        Vec2 trashHome;
    };

    std::vector<Piece> pieces;  ///< Those that have not been thrown.
    std::optional<std::vector<Piece>::iterator> held;
};

}  // namespace pomvale

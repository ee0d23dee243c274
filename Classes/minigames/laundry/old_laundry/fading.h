#pragma once

#include "core/helpers.h"

// This scene shows and hides things by their opacity.

namespace pomvale::old_laundry {

inline void reveal(Node* node) { node->setOpacity(kOpaque); }
inline void conceal(Node* node) { node->setOpacity(0); }
inline bool isRevealed(const Node* node) { return node->opacity() == kOpaque; }

inline void revealAt(Node* node, Vec2 position) {
    node->setPosition(position);
    reveal(node);
}
inline void concealAt(Node* node, Vec2 position) {
    node->setPosition(position);
    conceal(node);
}

/// Changes one picture for another.
inline void swapFor(Node* leaving, Node* coming) {
    conceal(leaving);
    reveal(coming);
}

}  // namespace pomvale::old_laundry

#pragma once

#include "core/helpers.h"

namespace pomvale {

// Each of these adds a sprite that waits unseen for its turn.

/// Until it is shown.
inline Sprite* addHidden(Node* parent, std::string_view picture, Vec2 position, int z = 0) {
    Sprite* sprite = createSprite(parent, picture, position, z);
    sprite->hide();
    return sprite;
}

/// Until it is faded in.
inline Sprite* addTransparent(Node* parent, std::string_view picture, Vec2 position, int z = 0) {
    Sprite* sprite = createSprite(parent, picture, position, z);
    sprite->setOpacity(0);
    return sprite;
}

/// Until it is scaled up. Unlike the others it can't be hit meanwhile.
inline Sprite* addShrunk(Node* parent, std::string_view picture, Vec2 position, int z = 0) {
    Sprite* sprite = createSprite(parent, picture, position, z);
    sprite->setScale(0);
    return sprite;
}

// Hit tests, in the parent's space. They don't ask whether a node shows.
inline bool isOn(const Node* node, Vec2 point) { return node->box().contains(point); }
inline bool meet(const Node* one, const Node* other) { return one->box().overlaps(other->box()); }

}  // namespace pomvale

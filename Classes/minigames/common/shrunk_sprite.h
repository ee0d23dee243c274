#pragma once

#include "core/helpers.h"

namespace pomvale {

/// Adds a sprite at scale 0, where it waits for its turn and can be neither seen nor picked.
inline Sprite* addShrunk(Node* parent, std::string_view picture, Vec2 position, int z = 0) {
    Sprite* sprite = createSprite(parent, picture, position, z);
    sprite->setScale(0);
    return sprite;
}

}  // namespace pomvale

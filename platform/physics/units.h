#pragma once

// Only for this level's own sources: Box2D's headers go no further.

#include <box2d/box2d.h>

#include "physics/fixture.h"

namespace physics {

inline b2Vec2 toMetres(Vec2 pixels) { return {pixels.x / kPixelsPerMetre, pixels.y / kPixelsPerMetre}; }
inline Vec2 toPixels(b2Vec2 metres) { return Vec2{metres.x, metres.y} * kPixelsPerMetre; }

}  // namespace physics

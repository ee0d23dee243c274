/*
 * Computes boxes and affine maps, with y pointing up. Maps are chained with operator*, carry
 * points and boxes forwards with operator(), and take points back with undo().
 */
#include "engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// An empty box still counts by its position, so uniting with a default Rect stretches the result
// to the origin.
Rect Rect::united(const Rect& other) const {
    const Vec2 corner{std::min(x, other.x), std::min(y, other.y)};
    return {corner.x, corner.y, std::max(right(), other.right()) - corner.x, std::max(top(), other.top()) - corner.y};
}

// Boxes that don't meet give a negative size, which isEmpty() accepts: x from 0 to 10 against 20
// to 30 gives a width of -10.
Rect Rect::clipped(const Rect& other) const {
    const Vec2 corner{std::max(x, other.x), std::max(y, other.y)};
    return {corner.x, corner.y, std::min(right(), other.right()) - corner.x, std::min(top(), other.top()) - corner.y};
}

Affine Affine::fitting(const Rect& from, const Rect& to) {
    const Vec2 scale{to.width / from.width, to.height / from.height};
    return {scale.x, 0, 0, scale.y, to.x - from.x * scale.x, to.y - from.y * scale.y};
}

// A turn by 90 at scale 1 gives b = -1 and c = 1, so (1, 0) goes to (0, -1): clockwise, as y
// points up.
Affine Affine::placement(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = degrees == 0 ? 1 : std::cos(radians(degrees));
    const float sine = degrees == 0 ? 0 : std::sin(radians(degrees));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::operator()(const Rect& box) const {
    const Vec2 corner = (*this)(Vec2{box.x, box.y});
    const Vec2 across{a * box.width, b * box.width};
    const Vec2 up{c * box.height, d * box.height};
    // Sides that point left or down move the corner. A 4 by 2 box at the origin, turned by 90, has
    // across (0, -4) and up (2, 0), which gives y -4, width 2 and height 4.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::operator*(const Affine& inner) const {
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Vec2 Affine::undo(Vec2 point) const {
    // Without an inverse, the division below would be by zero.
    if (isFlat()) return {-1e9f, -1e9f};
    const Vec2 moved = point - Vec2{tx, ty};
    return Vec2{d * moved.x - c * moved.y, a * moved.y - b * moved.x} / (a * d - b * c);
}

}  // namespace engine

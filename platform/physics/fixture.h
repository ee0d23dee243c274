#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace physics {

using engine::Vec2;

constexpr float kPixelsPerMetre = 32;

/// Two fixtures collide if each one's mask has the other's category. A shared group overrules that: in a positive one
/// they always collide, in a negative one never.
struct Filter {
    std::uint16_t category = 0x0001, mask = 0xFFFF;
    std::int16_t group = 0;
};

/// Convex, with three to eight corners.
using Polygon = std::vector<Vec2>;

struct Circle {
    Vec2 centre;
    float radius = 0;
};

/// One solid part of a body. Its shape is in metres from the body's origin.
struct Fixture {
    std::variant<Polygon, Circle> shape;
    float density = 0, friction = 0.2f, restitution = 0;
    Filter filter;
    bool isSensor = false;
    int id = 0;
};

/// A box about the origin, from half its size in pixels.
Polygon boxShape(engine::Size half);

/// Whether the solver can work with it: the shape has an area, and no property is negative.
bool isSound(const Fixture& fixture);

}  // namespace physics

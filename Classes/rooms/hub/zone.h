#pragma once

#include <limits>

#include "engine/geometry.h"

namespace pomvale {

/// The numbers strictly between two bounds. By default, all of them.
struct Span {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();

    constexpr bool contains(float value) const { return value > low && value < high; }
};

constexpr Span above(float low) { return {.low = low}; }
constexpr Span below(float high) { return {.high = high}; }
constexpr Span between(float low, float high) { return {low, high}; }

/// An area of a room, without its edges. By default, the whole room.
struct Zone {
    Span x, y;

    constexpr bool contains(engine::Vec2 point) const { return x.contains(point.x) && y.contains(point.y); }
};

}  // namespace pomvale

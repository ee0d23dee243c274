#pragma once

#include <vector>

namespace bake {

struct Point {
    double x, y;

    bool operator==(const Point&) const = default;
};

using Polygon = std::vector<Point>;

/// Cuts an outline into anticlockwise convex polygons of at most `maxCorners` corners. Throws if it has no area.
std::vector<Polygon> cutIntoConvex(Polygon outline, std::size_t maxCorners);

}  // namespace bake

#include "convex.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace bake {
namespace {

/// Positive if the way from a over b to c turns left.
double turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Point corner(const Polygon& polygon, std::size_t index) { return polygon[index % polygon.size()]; }

bool isClockwise(const Polygon& polygon) {
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += turn({0, 0}, polygon[i], corner(polygon, i + 1));
    return area < 0;
}

bool isConvex(const Polygon& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (turn(polygon[i], corner(polygon, i + 1), corner(polygon, i + 2)) <= 0) return false;
    }
    return true;
}

/// Whether `point` is inside the convex `part` or on its edge, without being one of its corners.
bool intrudes(Point point, const Polygon& part) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (point == part[i] || turn(part[i], corner(part, i + 1), point) < 0) return false;
    }
    return true;
}

/// The `count` corners from `first` on, if a straight cut takes them off as a convex polygon.
std::optional<Polygon> convexRun(const Polygon& outline, std::size_t first, std::size_t count) {
    Polygon part;
    for (std::size_t i = 0; i < count; ++i) part.push_back(corner(outline, first + i));
    const auto isInTheWay = [&](Point point) { return intrudes(point, part); };
    if (!isConvex(part) || std::ranges::any_of(outline, isInTheWay)) return {};
    return part;
}

/// Takes off the part with the most corners.
Polygon cutOff(Polygon& outline, std::size_t maxCorners) {
    for (std::size_t count = std::min(maxCorners, outline.size()); count >= 3; --count) {
        for (std::size_t first = 0; first < outline.size(); ++first) {
            const auto part = convexRun(outline, first, count);
            if (!part) continue;
            for (std::size_t i = 1; i + 1 < count; ++i) std::erase(outline, (*part)[i]);
            return *part;
        }
    }
    throw std::runtime_error("an outline is flat or crosses itself");
}

}  // namespace

std::vector<Polygon> cutIntoConvex(Polygon outline, std::size_t maxCorners) {
    if (isClockwise(outline)) std::ranges::reverse(outline);
    std::vector<Polygon> parts;
    do parts.push_back(cutOff(outline, maxCorners));
    while (outline.size() > 2);
    return parts;
}

}  // namespace bake

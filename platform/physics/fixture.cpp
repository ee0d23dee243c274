/*
 * Builds box shapes in metres and decides whether Box2D can work with a fixture. isSound checks
 * the three properties, then lets the hasArea for the shape's type weigh its area against its
 * reach, the distance from the origin to its farthest point.
 */
#include "physics/fixture.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <numbers>

namespace physics {
namespace {

/// A speck far from its body's origin is lost in rounding, as is one that is too small anywhere.
bool isLargeEnough(float area, float reach) {
    constexpr float kFarthest = 10000;
    // At a reach of 10 m the area must exceed 0.01 square metres; within 1 m the limit stays at
    // 0.0001.
    return reach < kFarthest && area > 1e-4f * std::max(1.0f, reach * reach);
}

bool hasArea(const Polygon& corners) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
    float area = 0, reach = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i], next = corners[(i + 1) % corners.size()];
        // Box2D merges corners that nearly coincide, which could leave fewer than three.
        if (engine::distance(corner, next) < b2_linearSlop) return false;
        area += (corner.x * next.y - next.x * corner.y) / 2;
        reach = std::max(reach, corner.length());
    }
    // The sum is negative for clockwise corners, hence the absolute value.
    return isLargeEnough(std::abs(area), reach);
}

bool hasArea(const Circle& circle) {
    const float area = std::numbers::pi_v<float> * circle.radius * circle.radius;
    // Squaring hides a negative radius, so its sign is tested here.
    return circle.radius > 0 && isLargeEnough(area, circle.centre.length() + circle.radius);
}

}  // namespace

Polygon boxShape(engine::Size half) {
    const auto [x, y] = Vec2{half.width, half.height} / kPixelsPerMetre;
    return {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
}

bool isSound(const Fixture& fixture) {
    const auto isAmount = [](float value) { return std::isfinite(value) && value >= 0; };
    return isAmount(fixture.density) && isAmount(fixture.friction) && isAmount(fixture.restitution) &&
           std::visit([](const auto& shape) { return hasArea(shape); }, fixture.shape);
}

}  // namespace physics

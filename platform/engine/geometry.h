#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

inline float distance(Vec2 from, Vec2 to) { return (to - from).length(); }

/// Exact at both ends.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0, height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// What every scene sees, whatever the real window's size. The origin is at the bottom left.
constexpr Size kWindow{1024, 768};
constexpr Vec2 kWindowCentre = kWindow.centre();

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// Edges count. An empty box contains nothing.
    constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    /// Touching counts, for empty boxes too.
    constexpr bool overlaps(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;

    Rect united(const Rect& other) const;
    /// The common area; empty if there is none.
    Rect clipped(const Rect& other) const;
};

constexpr Rect kWindowBox{0, 0, kWindow.width, kWindow.height};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    /// Maps one box onto another. `from` must not be empty.
    static Affine fitting(const Rect& from, const Rect& to);
    /// Scales, then turns clockwise by `degrees`, then moves.
    static Affine placement(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The axis-aligned box around the mapped corners.
    Rect operator()(const Rect& box) const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const;

    /// The point that is mapped to `point`. A flat map has none, and gives one far from everything.
    Vec2 undo(Vec2 point) const;
    constexpr bool isFlat() const { return a * d == b * c; }
    constexpr bool isUpright() const { return b == 0 && c == 0; }
};

using Opacity = std::uint8_t;
constexpr Opacity kOpaque = 255;

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
    /// Tints one colour with another.
    constexpr Color operator*(Color tint) const {
        const auto times = [](int one, int other) { return std::uint8_t(one * other / 255); };
        return {times(r, tint.r), times(g, tint.g), times(b, tint.b), times(a, tint.a)};
    }
};

constexpr Color kWhite{};
constexpr Color kBlack{0, 0, 0};
constexpr Color kTransparent{0, 0, 0, 0};

float radians(float degrees);

}  // namespace engine

#pragma once

#include <array>

#include "engine/geometry.h"

namespace pomvale::grill_layout {

using engine::Vec2;

// Catching.

constexpr std::size_t kSkewers = 3;
constexpr std::size_t kFoods = 15;
constexpr std::array<Vec2, kSkewers> kOnPlate{{{50, 249}, {65, 230}, {85, 230}}};
constexpr Vec2 kSkewerRest{465, 150};
constexpr Vec2 kSkewerRaised{465, 418};
constexpr float kRiseSeconds = 0.2f;
constexpr Vec2 kTapRing{466, 60};

/// In a skewer's own space: where each piece is threaded on, and where they come to lie.
constexpr Vec2 kSkewerTip{26, 475};
constexpr std::array<Vec2, 5> kSlots{{{26, 200}, {26, 260}, {26, 325}, {26, 390}, {26, 450}}};

/// A flying piece is caught at any height.
constexpr bool isOverSkewer(float x) { return x >= kSkewerRest.x - 30 && x < kSkewerRest.x + 30; }

// Grilling.

/// What each skewer gets, in this order.
enum Seasoning : std::size_t { kOil, kSalt, kPepper, kSeasonings };

struct Place {
    std::size_t skewer;
    Vec2 position;
    Vec2 label;  ///< Shows what the skewer needs next; a shaker is dropped on it.
    Vec2 burst;
};

/// In the order in which they are oiled: middle, right, left.
constexpr std::array kPlaces{
    Place{.skewer = 1, .position = {438, 425}, .label = {509, 605}, .burst = {446, 463}},
    Place{.skewer = 0, .position = {590, 425}, .label = {649, 605}, .burst = {600, 463}},
    Place{.skewer = 2, .position = {252, 425}, .label = {315, 605}, .burst = {250, 463}},
};

/// The icons on the panel. A shaker's icon is also its home.
constexpr std::array<Vec2, kSeasonings> kIcons{{{903, 524}, {908, 372}, {908, 210}}};
constexpr Vec2 kBrushHome{916, 580};

}  // namespace pomvale::grill_layout

/*
 * Fixes where everything in the plant scene stands, as compile-time tables. The flowers and the
 * pot have one place each, while the dry spots, leaves and insects have several alternative
 * layouts, from which the view draws at random.
 */
#pragma once

#include <array>

#include "engine/geometry.h"

namespace pomvale::plant_layout {

using engine::Vec2;

struct Placement {
    Vec2 position;
    float rotation = 0;
};

// These size the view's sprite arrays as well as the rows below. A row with too few entries would
// still compile and leave its last items at a default position.
constexpr std::size_t kSpotCount = 3, kLeafCount = 4, kInsectCount = 5;

constexpr std::array<Placement, 6> kFlowers{{
    {{670, 537}},
    {{511, 428}, 10},
    {{368, 256}, -25},
    {{281, 482}, -65},
    {{257, 297}, -90},
    {{154, 685}, -90},
}};

/// Each of these goes with two layouts of the leaves.
constexpr std::array<std::array<Vec2, kSpotCount>, 4> kSpotLayouts{{
    {{{233, 692}, {589, 516}, {275, 339}}},
    {{{331, 549}, {432, 444}, {375, 303}}},
    {{{411, 286}, {327, 303}, {571, 504}}},
    {{{628, 537}, {309, 546}, {252, 601}}},
}};

// Must stay twice as long as kSpotLayouts, with the two rows that share a spot layout side by
// side.
constexpr std::array<std::array<Vec2, kLeafCount>, 8> kLeafLayouts{{
    {{{306, 320}, {235, 546}, {406, 293}, {644, 510}}},
    {{{306, 320}, {235, 546}, {319, 520}, {500, 455}}},
    {{{306, 320}, {235, 546}, {510, 432}, {319, 520}}},
    {{{199, 598}, {235, 546}, {406, 293}, {319, 520}}},
    {{{199, 598}, {288, 249}, {319, 520}, {406, 293}}},
    {{{233, 461}, {288, 257}, {406, 293}, {644, 510}}},
    {{{220, 320}, {227, 564}, {500, 455}, {319, 520}}},
    {{{300, 223}, {123, 707}, {644, 510}, {406, 293}}},
}};

// A column belongs to one insect, in the order of kInsects.
constexpr std::array<std::array<Placement, kInsectCount>, 4> kInsectLayouts{{
    {{{{398, 114}}, {{208, 535}}, {{401, 357}, -30}, {{231, 248}}, {{560, 447}, -30}}},
    {{{{715, 481}}, {{210, 425}}, {{277, 233}, -30}, {{209, 607}, 45}, {{407, 366}, -45}}},
    {{{{408, 287}}, {{235, 255}}, {{636, 409}}, {{465, 434}, -30}, {{240, 567}, 60}}},
    {{{{499, 474}}, {{253, 112}}, {{196, 555}}, {{250, 413}, 5}, {{420, 113}}}},
}};

// Shared by the back and the front piece, so that they line up.
constexpr Vec2 kPot{346, 8};
constexpr Vec2 kThreadTop{38, 780};

/// Takes whatever falls out of sight.
constexpr Vec2 kFall{0, -700};

}  // namespace pomvale::plant_layout

#pragma once

#include <algorithm>

#include "core/prelude.h"

namespace pomvale::plant_marks {

// Marks kept in opacities, which all look solid.
constexpr Opacity kUntouched = kOpaque;
constexpr Opacity kSprayed = 254;
constexpr Opacity kInTongs = 254, kInJar = 253;
constexpr Opacity kCutOff = 251;  ///< A leaf loses one with each snip.
constexpr Opacity kSpiderAway = 254;

template <class Nodes>
bool areAll(const Nodes& nodes, Opacity mark) {
    return std::ranges::all_of(nodes, [mark](const Node* node) { return node->opacity() == mark; });
}

}  // namespace pomvale::plant_marks

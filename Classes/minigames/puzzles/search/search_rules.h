#pragma once

#include <array>

#include "engine/geometry.h"

namespace pomvale::search_rules {

// Objects, slots and layouts count from 0; the objects' pictures are numbered from 1.
constexpr int kObjectCount = 25;
constexpr int kTargetCount = 6;
constexpr int kLayoutCount = 3;

/// Where an object lies in the wide picture.
engine::Vec2 placeOf(int object, int layout);

/// The object that each slot of the panel asks for.
using Targets = std::array<int, kTargetCount>;

/// Any objects, all different.
Targets drawTargets();
/// Draws the later slot of each repeat again, until there is none.
void random_array_check(Targets& targets);

}  // namespace pomvale::search_rules

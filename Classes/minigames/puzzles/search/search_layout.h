#pragma once

#include "engine/geometry.h"

namespace pomvale::search_layout {

// Objects, slots and layouts count from 0; the objects' pictures are numbered from 1.
constexpr int kObjectCount = 25;
constexpr int kTargetCount = 6;
constexpr int kLayoutCount = 3;

/// Where an object lies in the wide picture.
engine::Vec2 placeOf(int object, int layout);

}  // namespace pomvale::search_layout

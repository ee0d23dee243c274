#pragma once

#include <array>
#include <cmath>
#include <span>

#include "engine/random.h"

namespace pomvale {

inline float randomBetween(float low, float high) {
    return std::lerp(low, high, float(engine::randomNumber()) / 0x1p32f);
}

/// Draws the later number of each repeat again, from 0 to `range` - 1, until all are different.
void random_array_check(std::span<int> numbers, int range);

/// Different numbers from 0 to `range` - 1.
template <std::size_t Count>
std::array<int, Count> drawDifferent(int range) {
    std::array<int, Count> numbers{};
    for (int& number : numbers) number = engine::randomBelow(range);
    random_array_check(numbers, range);
    return numbers;
}

}  // namespace pomvale

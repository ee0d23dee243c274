/*
 * Frees a list of drawn numbers from repeats by redrawing a later duplicate and searching again
 * from the start.
 */
#include "minigames/common/chance.h"

#include <algorithm>

namespace pomvale {
namespace {

void random_array_set(std::span<int> numbers, int range, int& repeated) {
    repeated = engine::randomBelow(range);
    random_array_check(numbers, range);
}

}  // namespace

// The range must be no smaller than the list, or the two functions call each other without end. In
// {3, 5, 3} the last 3 is redrawn.
void random_array_check(std::span<int> numbers, int range) {
    for (auto number = numbers.begin(); number != numbers.end(); ++number) {
        const auto repeated = std::find(number + 1, numbers.end(), *number);
        if (repeated != numbers.end()) return random_array_set(numbers, range, *repeated);
    }
}

}  // namespace pomvale

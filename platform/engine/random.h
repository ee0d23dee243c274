#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

void seedRandom(std::uint32_t seed);

/// The game's one source of chance: uniform over all 32 bits.
std::uint32_t randomNumber();

/// From 0 to `count` - 1.
inline int randomBelow(int count) { return int(randomNumber() % std::uint32_t(count)); }

template <class Items>
const auto& randomItem(const Items& items) {
    return std::data(items)[randomBelow(int(std::size(items)))];
}

/// The same items in a random order.
template <class Items>
Items shuffled(Items items) {
    for (int left = int(std::size(items)); left > 1; --left) std::swap(items[left - 1], items[randomBelow(left)]);
    return items;
}

}  // namespace engine

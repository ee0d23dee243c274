#pragma once

#include <cstdint>
#include <iterator>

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

}  // namespace engine

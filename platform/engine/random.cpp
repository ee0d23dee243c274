/*
 * Holds one Mersenne Twister, so the same seed repeats the same sequence.
 */
#include "engine/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937 source;
}

void seedRandom(std::uint32_t seed) { source.seed(seed); }

std::uint32_t randomNumber() { return std::uint32_t(source()); }

}  // namespace engine

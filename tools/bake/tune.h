#pragma once

#include <string>
#include <vector>

namespace bake {

constexpr int kSampleRate = 22050;
using Samples = std::vector<float>;

/// Plays one voice of a tune, written as "INSTRUMENT TEMPO NOTE...", for example "bell 120 C5 E5:0.5 -:0.5 C4,G4:2".
Samples playTune(const std::string& score);

/// Adds `addition` to `samples` from sample `start` on, and makes room for it.
void mixInto(Samples& samples, const Samples& addition, std::size_t start = 0);

}  // namespace bake

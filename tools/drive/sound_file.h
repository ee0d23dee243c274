#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pomvale {

/// Sound as the mixer holds it: mono 16-bit samples at the mix's rate.
using Samples = std::vector<std::int16_t>;

constexpr int kMixRate = 22050;

/// Decodes a sound file as the sound device's mixer does. Nothing for a file that can't be decoded.
std::optional<Samples> decodeSound(const std::string& path);

/// Writes the samples as a WAV file, or throws.
void writeWav(const std::string& path, const Samples& samples);

}  // namespace pomvale

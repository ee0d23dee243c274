/*
 * Measures speech in two steps: the constructor marks which frames of a line speak and averages
 * their power, then meanSquareOf applies the same marks to another sound, so both are compared
 * over the same moments. Powers stay linear while averaged and become decibels only at the end.
 */
#include "loudness/speech_level.h"

#include <algorithm>
#include <cmath>

namespace loudness {
namespace {

constexpr double kFrameSeconds = 0.02;
/// Frames this far below the loudest are pauses.
constexpr double kPauseDecibels = 30;

double meanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : sum / double(samples.size());
}

}  // namespace

double decibels(double powerRatio) { return powerRatio > 0 ? 10 * std::log10(powerRatio) : -200; }

SpeechFrames::SpeechFrames(std::span<const float> line, int rate)
    : frameLength_(std::size_t(rate * kFrameSeconds)), length_(line.size()) {
    std::vector<double> power;
    // The last frame may be shorter and is averaged over its own length: 1000 samples at 22050 Hz
    // give frames of 441, 441 and 118.
    for (std::size_t start = 0; start < line.size(); start += frameLength_)
        power.push_back(meanSquare(line.subspan(start, std::min(frameLength_, line.size() - start))));
    const double loudest = power.empty() ? 0 : *std::ranges::max_element(power);
    // An empty or silent line keeps no marks and the level of -200, so speaks is false throughout.
    if (loudest == 0) return;

    double sum = 0;
    std::size_t count = 0;
    for (const double frame : power) {
        // The loudest frame is at 0 dB and always passes, so count can't be zero below. A frame
        // with 0.002 of its power, about -27 dB, also passes; 0.0005, about -33 dB, doesn't.
        speaking_.push_back(decibels(frame / loudest) >= -kPauseDecibels);
        if (speaking_.back()) sum += frame, ++count;
    }
    level_ = decibels(sum / double(count));
}

bool SpeechFrames::speaks(std::size_t sample) const {
    const std::size_t frame = sample / frameLength_;
    return frame < speaking_.size() && speaking_[frame];
}

double SpeechFrames::meanSquareOf(std::span<const float> sound, std::ptrdiff_t offset) const {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t sample = 0; sample < length_; ++sample) {
        if (!speaks(sample)) continue;
        const std::ptrdiff_t at = offset + std::ptrdiff_t(sample);
        const double value = at >= 0 && at < std::ptrdiff_t(sound.size()) ? sound[std::size_t(at)] : 0.0;
        sum += value * value;
        ++count;
    }
    return count == 0 ? 0 : sum / double(count);
}

}  // namespace loudness

#pragma once

#include <span>
#include <vector>

namespace loudness {

/// How loud a line speaks: the RMS of the 20 ms frames in which it speaks, which are those no more than 30 dB below its
/// loudest frame. Pauses and the silence around a line count for nothing, so that short lines and long ones, and fast
/// speakers and slow ones, are measured alike.
class SpeechFrames {
public:
    SpeechFrames(std::span<const float> line, int rate);

    /// Whether the frame that holds this sample is speech.
    bool speaks(std::size_t sample) const;
    std::size_t frameLength() const { return frameLength_; }
    /// The level of the line, in decibels below full scale, where full scale is 1.
    double level() const { return level_; }

    /// The mean square of another sound over the same frames, with `offset` the sample where the line begins in it.
    /// Samples beyond its ends count as silence.
    double meanSquareOf(std::span<const float> sound, std::ptrdiff_t offset = 0) const;

private:
    std::size_t frameLength_, length_;
    std::vector<bool> speaking_;
    double level_ = -200;
};

/// Decibels of a ratio of powers, with nothing as far below as a sound can be.
double decibels(double powerRatio);

}  // namespace loudness

#pragma once

namespace engine {

/// Lowers everything else while a voice speaks: down quickly as a voice starts, so that its first words stand out, and
/// back slowly a moment after the last one ends, so that lines close together do not make the rest pump.
class Ducking {
public:
    /// One frame, with a voice speaking in it or not.
    void step(bool speaking);
    /// The factor for a sound that is `decibels` lower while a voice speaks.
    float gain(float decibels) const;

private:
    float depth_ = 0;  ///< From 0, not lowered, to 1, lowered all the way.
    int quietFrames_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. No effect has the id 0, and none is used twice.
using SoundId = std::uint32_t;

/// What makes the sound. This base makes none, and serves where there is no sound device.
class Mixer {
public:
    virtual ~Mixer() = default;

    // Starting returns false if the file is damaged.
    virtual bool startEffect(SoundId, const std::string& /*path*/, bool /*loop*/) { return true; }
    virtual bool startMusic(const std::string& /*path*/, bool /*loop*/) { return true; }
    virtual void stopEffect(SoundId) {}
    virtual void stopAllEffects() {}
    virtual void stopMusic() {}
    virtual void setEffectsPaused(bool) {}
    virtual void setVolumes(float /*effects*/, float /*music*/) {}
};

}  // namespace engine

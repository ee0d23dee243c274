#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. No effect has the id 0, and none is used twice.
using SoundId = std::uint32_t;

/// A voice stands out of the mix: everything else is lowered while one speaks.
enum class SoundKind { Effect, Voice };

/// How loud each part of the mix plays, from 0 to 1.
struct Volumes {
    float voices = 1, effects = 1, music = 1;

    friend bool operator==(const Volumes&, const Volumes&) = default;
};

/// A volume in the steps of the mix, from 0 to 128, as every mixer sets it.
constexpr int mixLevel(float volume) { return int(volume * 128); }

/// A mixer keeps the effects that it has decoded up to this size, the last played first, and drops none that plays.
constexpr std::size_t kSoundCacheBytes = 4 << 20;

/// What makes the sound. This base makes none, and serves where there is no sound device.
class Mixer {
public:
    virtual ~Mixer() = default;

    // Starting returns false if the file is damaged.
    virtual bool startEffect(SoundId, const std::string& /*path*/, bool /*loop*/, SoundKind) { return true; }
    virtual bool startMusic(const std::string& /*path*/, bool /*loop*/) { return true; }
    virtual void stopEffect(SoundId) {}
    virtual void stopAllEffects() {}
    virtual void stopMusic() {}
    virtual void setEffectsPaused(bool) {}
    virtual void setVolumes(const Volumes&) {}
    /// Whether the effect is still playing, or paused on its way.
    virtual bool isPlaying(SoundId) const { return false; }
};

}  // namespace engine

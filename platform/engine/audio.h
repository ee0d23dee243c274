#pragma once

#include <string_view>

#include "engine/mixer.h"
#include "engine/service.h"

namespace engine {

/// Effects and voices, any number at once, and one piece of music. An empty name is silent, and a stale id is harmless.
class Audio : public Service<Audio> {
public:
    explicit Audio(Mixer& mixer) : mixer_(mixer) {}

    SoundId playEffect(std::string_view name, bool loop = false);
    void stopEffect(SoundId id);
    void stopAllEffects() { mixer_.stopAllEffects(); }
    void setEffectsPaused(bool paused) { mixer_.setEffectsPaused(paused); }

    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return musicPlaying_; }

    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);

private:
    Mixer& mixer_;
    SoundId lastId_ = 0;
    float effectsVolume_ = 1, musicVolume_ = 1;
    bool musicPlaying_ = false;
};

inline Audio& audio() { return Audio::get(); }

inline SoundId playEffect(std::string_view name) { return audio().playEffect(name); }
inline SoundId loopEffect(std::string_view name) { return audio().playEffect(name, true); }
inline void stopEffect(SoundId id) { audio().stopEffect(id); }
inline void stopAllEffects() { audio().stopAllEffects(); }

}  // namespace engine

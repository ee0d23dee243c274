#include "engine/audio.h"

#include "engine/files.h"

namespace engine {
namespace {

/// Finds the asset and has `start` play it.
template <class Start>
bool play(std::string_view name, const Start& start) {
    const auto path = name.empty() ? std::nullopt : files().find(name);
    if (!path) return false;
    if (start(*path)) return true;
    files().reportMissing(name, "is not a sound that can be played");
    return false;
}

}  // namespace

SoundId Audio::playEffect(std::string_view name, bool loop) {
    const SoundId id = ++lastId_;
    return play(name, [&](const std::string& path) { return mixer_.startEffect(id, path, loop); }) ? id : 0;
}

void Audio::stopEffect(SoundId id) {
    if (id != 0) mixer_.stopEffect(id);
}

void Audio::playMusic(std::string_view name, bool loop) {
    stopMusic();
    musicPlaying_ = play(name, [&](const std::string& path) { return mixer_.startMusic(path, loop); });
}

void Audio::stopMusic() {
    mixer_.stopMusic();
    musicPlaying_ = false;
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    mixer_.setVolumes(effectsVolume_, musicVolume_);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    mixer_.setVolumes(effectsVolume_, musicVolume_);
}

}  // namespace engine

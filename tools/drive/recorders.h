#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/mixer.h"

namespace pomvale {

/// Makes no sound, and notes what it is asked to play.
class RecordingMixer : public engine::Mixer {
public:
    explicit RecordingMixer(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {}

    bool startEffect(engine::SoundId id, const std::string& path, bool loop) override {
        played.push_back(nameOf(path));
        effects_[id] = played.back();
        if (loop) loops[id] = played.back();
        return true;
    }
    bool startMusic(const std::string& path, bool) override {
        played.push_back(nameOf(path));
        return true;
    }
    void stopEffect(engine::SoundId id) override {
        loops.erase(id);
        if (const auto effect = effects_.extract(id)) stopped.push_back(effect.mapped());
    }
    void stopAllEffects() override { loops.clear(); }

    std::vector<std::string> played, stopped;
    std::map<engine::SoundId, std::string> loops;  ///< The looping effects that have not been stopped.

private:
    std::string nameOf(const std::string& path) const { return path.substr(assetFolder_.size() + 1); }

    std::string assetFolder_;
    std::map<engine::SoundId, std::string> effects_;
};

/// Does nothing, and notes the methods that are called.
class RecordingHost : public engine::Host {
public:
    std::vector<std::string> calls;

private:
    void note(std::string_view method, std::string_view) override { calls.emplace_back(method); }
};

}  // namespace pomvale

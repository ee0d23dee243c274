#pragma once

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/sound_file.h"
#include "engine/mixer.h"

namespace pomvale {

/// What was mixed since the recording began.
struct Recording {
    struct Line {
        std::string name;
        std::int64_t start;     ///< The sample at which the voice began; before the recording, less than 0.
        std::int64_t end = -1;  ///< The sample at which it ended or was stopped; -1 while it goes on.
    };

    Samples mix;
    std::vector<float> music;  ///< What the music added to the mix, before clipping.
    std::vector<Line> lines;   ///< The voices that were heard, in the order they began.
};

/// Notes what it is asked to play, and mixes it in memory as the window's mixer plays it through the sound device:
/// the music and 32 channels of effects, each at its volume in the mix's steps, added up one by one and clipped to
/// 16 bits. The mix is kept only while it is recorded. Like the window's mixer, it keeps the sounds that it has decoded
/// up to engine::kSoundCacheBytes.
class RecordingMixer : public engine::Mixer {
public:
    explicit RecordingMixer(std::string assetFolder);

    bool startEffect(engine::SoundId id, const std::string& path, bool loop, engine::SoundKind kind) override;
    bool startMusic(const std::string& path, bool loop) override;
    void stopEffect(engine::SoundId id) override;
    void stopAllEffects() override;
    void stopMusic() override { music_ = {}; }
    void setEffectsPaused(bool paused) override;
    void setVolumes(const engine::Volumes& volumes) override { volumes_ = volumes; }
    bool isPlaying(engine::SoundId id) const override;

    /// Mixes the sound of one frame.
    void advance();
    /// Begins to keep the mix afresh, or stops keeping it.
    void record(bool on);
    const Recording& recording() const { return recording_; }
    /// Empties the lists below, and lets go of the effects that have played out.
    void forget();
    /// The bytes of the decoded sounds that it keeps.
    std::size_t keptBytes() const;

    std::vector<std::string> played, stopped;
    std::map<engine::SoundId, std::string> loops;  ///< The looping effects that have not been stopped.

private:
    struct Playing {
        std::shared_ptr<const Samples> samples;
        std::string name;
        std::size_t position = 0;
        bool loop = false, paused = false;
        engine::SoundId id = 0;
        engine::SoundKind kind = engine::SoundKind::Effect;
        int line = -1;  ///< Its place among the recording's lines.

        /// Moves on by some samples. Returns whether it has come to its end, unless it loops.
        bool skip(std::size_t count);

        bool isOn() const { return samples != nullptr; }
    };

    std::string nameOf(const std::string& path) const { return path.substr(assetFolder_.size() + 1); }
    std::shared_ptr<const Samples> load(const std::string& path);
    int levelOf(const Playing& channel) const;
    void end(Playing& channel);
    void mixSample();

    struct Cached {
        std::string path;
        std::shared_ptr<const Samples> samples;
    };

    bool isPlaying(const Samples* samples) const;
    void trimCache();

    std::string assetFolder_;
    std::list<Cached> cache_;  ///< The last played first.
    std::map<engine::SoundId, std::string> effects_;
    std::array<Playing, 32> channels_;
    Playing music_;
    engine::Volumes volumes_;
    std::int64_t frames_ = 0, mixed_ = 0;  ///< Frames and samples since the launch.
    bool isRecording_ = false;
    std::int64_t recordingStart_ = 0;
    Recording recording_;
};

}  // namespace pomvale

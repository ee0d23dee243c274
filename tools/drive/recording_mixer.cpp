/*
 * Stands in for a sound device: it decodes sounds, assigns them to channels and moves them on by
 * one frame's worth of samples per call of advance. While recording, each sample is really mixed
 * and kept, together with the music alone and the times of the voices; otherwise only the
 * positions move. `mixed_` is the clock for both ways, and the times in a recording are counted
 * from its value at the start. Decoded sounds are shared between the cache and the channels.
 */
#include "drive/recording_mixer.h"

#include <algorithm>
#include <limits>

#include "engine/ticks.h"

namespace pomvale {
namespace {

/// The mixer scales a sample as the sound device's does, in whole steps.
int scaled(std::int16_t sample, int level) { return sample * level / engine::mixLevel(1); }

std::int16_t clipped(int sample) {
    using Limits = std::numeric_limits<std::int16_t>;
    return std::int16_t(std::clamp<int>(sample, Limits::min(), Limits::max()));
}

}  // namespace

// The position wraps round at the end: at 900 of 1000 samples, skipping 200 leads to 100. A sound
// that doesn't loop returns true there, and the caller must then clear it.
bool RecordingMixer::Playing::skip(std::size_t count) {
    position += count;
    if (position < samples->size()) return false;
    position %= samples->size();
    return !loop;
}

RecordingMixer::RecordingMixer(std::string assetFolder) : assetFolder_(std::move(assetFolder)) {}

bool RecordingMixer::startEffect(engine::SoundId id, const std::string& path, bool loop, engine::SoundKind kind) {
    // Noted before loading, so `played` also lists sounds that could not be decoded.
    played.push_back(nameOf(path));
    auto samples = load(path);
    if (!samples) return false;
    effects_[id] = played.back();
    if (loop) loops[id] = played.back();

    const auto channel = std::ranges::find_if(channels_, [](const Playing& playing) { return !playing.isOn(); });
    if (channel == channels_.end()) return true;  // All are busy, and the effect is not heard.
    *channel = {.samples = std::move(samples), .name = played.back(), .loop = loop, .id = id, .kind = kind};
    if (isRecording_ && kind == engine::SoundKind::Voice) {
        // The index is taken before the line is added, so it points at the new line. end uses it
        // to fill in when the voice stopped.
        channel->line = int(recording_.lines.size());
        recording_.lines.push_back({played.back(), mixed_ - recordingStart_});
    }
    return true;
}

bool RecordingMixer::startMusic(const std::string& path, bool loop) {
    played.push_back(nameOf(path));
    // The old music is dropped first: it is silent even if the new file fails to load, and
    // trimCache no longer counts it as playing.
    music_ = {};
    auto samples = load(path);
    if (!samples) return false;
    music_ = {.samples = std::move(samples), .name = played.back(), .loop = loop};
    return true;
}

void RecordingMixer::stopEffect(engine::SoundId id) {
    loops.erase(id);
    // The entry is taken out of the map, so a second stop of the same id is not noted again. An
    // effect that has played out is still noted, until forget drops it.
    if (const auto effect = effects_.extract(id)) stopped.push_back(effect.mapped());
    for (Playing& channel : channels_) {
        if (channel.id == id) end(channel);
    }
}

void RecordingMixer::stopAllEffects() {
    loops.clear();
    for (Playing& channel : channels_) end(channel);
}

void RecordingMixer::setEffectsPaused(bool paused) {
    for (Playing& channel : channels_) channel.paused = paused;
}

void RecordingMixer::forget() {
    played.clear();
    stopped.clear();
    // Effects that are still playing stay in the map, so that stopping them later can be noted by
    // name.
    std::erase_if(effects_, [&](const auto& effect) { return !isPlaying(effect.first); });
}

bool RecordingMixer::isPlaying(engine::SoundId id) const {
    // Idle channels have id 0, so without the first check 0 would seem to be playing whenever a
    // channel is free.
    return id != 0 && std::ranges::any_of(channels_, [&](const Playing& channel) { return channel.id == id; });
}

void RecordingMixer::advance() {
    ++frames_;
    // Worked out from all frames so far, so that rounding never adds up. If 3 frames made 100
    // samples, the totals would be 33, 66 and 100, not 33, 66 and 99.
    const std::int64_t due = frames_ * kMixRate / engine::kFramesPerSecond;
    if (isRecording_) {
        while (mixed_ < due) mixSample();
        return;
    }
    // Nobody listens: the sounds only move on.
    const auto count = std::size_t(due - mixed_);
    mixed_ = due;
    if (music_.isOn() && music_.skip(count)) music_ = {};
    for (Playing& channel : channels_) {
        if (channel.isOn() && !channel.paused && channel.skip(count)) end(channel);
    }
}

void RecordingMixer::record(bool on) {
    // The old indexes must go, whether recording starts or stops: they would point into a list
    // that is about to be emptied, or change a recording that is finished.
    for (Playing& channel : channels_) channel.line = -1;
    isRecording_ = on;
    if (!on) return;
    recording_ = {};
    recordingStart_ = mixed_;
    for (Playing& channel : channels_) {
        if (!channel.isOn() || channel.kind != engine::SoundKind::Voice) continue;
        channel.line = int(recording_.lines.size());
        // A voice that is already 500 samples in began at -500.
        recording_.lines.push_back({channel.name, -std::int64_t(channel.position)});
    }
}

std::shared_ptr<const Samples> RecordingMixer::load(const std::string& path) {
    const auto cached = std::ranges::find(cache_, path, &Cached::path);
    if (cached != cache_.end()) {
        // Moves the entry to the front without copying it, which keeps the list in order of last
        // use for trimCache.
        cache_.splice(cache_.begin(), cache_, cached);
        return cache_.front().samples;
    }
    auto samples = decodeSound(path);
    if (!samples) return nullptr;
    // Trimmed before the new sound is added, so the new one is neither counted nor dropped.
    trimCache();
    cache_.push_front({path, std::make_shared<const Samples>(std::move(*samples))});
    return cache_.front().samples;
}

std::size_t RecordingMixer::keptBytes() const {
    std::size_t bytes = 0;
    for (const Cached& cached : cache_) bytes += cached.samples->size() * sizeof(std::int16_t);
    return bytes;
}

bool RecordingMixer::isPlaying(const Samples* samples) const {
    return music_.samples.get() == samples ||
           std::ranges::any_of(channels_, [&](const Playing& channel) { return channel.samples.get() == samples; });
}

// Adds up sizes from the last played to the oldest, and drops what lies beyond the limit unless it
// is playing. Dropped sounds still count: with a limit of 10 and sizes 6, 3, 4 and 1, the sums are
// 6, 9, 13 and 14, so the last two go.
void RecordingMixer::trimCache() {
    std::size_t bytes = 0;
    cache_.remove_if([&](const Cached& cached) {
        bytes += cached.samples->size() * sizeof(std::int16_t);
        return bytes > engine::kSoundCacheBytes && !isPlaying(cached.samples.get());
    });
}

void RecordingMixer::end(Playing& channel) {
    if (channel.line >= 0) recording_.lines[std::size_t(channel.line)].end = mixed_ - recordingStart_;
    channel = {};
}

int RecordingMixer::levelOf(const Playing& channel) const {
    return engine::mixLevel(channel.kind == engine::SoundKind::Voice ? volumes_.voices : volumes_.effects);
}

void RecordingMixer::mixSample() {
    // Counted first, so a voice's end is the sample after its last: one of 3 samples that starts
    // at 0 ends at 3.
    ++mixed_;
    // The music goes first, then each channel in turn, and every sum is clipped.
    int mix = 0;
    if (music_.isOn()) {
        mix = scaled((*music_.samples)[music_.position], engine::mixLevel(volumes_.music));
        if (music_.skip(1)) music_ = {};
    }
    recording_.music.push_back(float(mix));
    for (Playing& channel : channels_) {
        if (!channel.isOn() || channel.paused) continue;
        // Clipping after each channel makes their order matter: 30000 + 10000 gives 32767, and
        // then -10000 leaves 22767, where a single sum would give 30000.
        mix = clipped(mix + scaled((*channel.samples)[channel.position], levelOf(channel)));
        if (channel.skip(1)) end(channel);
    }
    recording_.mix.push_back(std::int16_t(mix));
}

}  // namespace pomvale

/*
 * Plays effects and music through SDL_mixer, and falls back to the base mixer where no sound
 * device opens. An effect's file is loaded through a cache, then given a free channel, whose id
 * and kind are noted in a table. Stopping, asking and setting volumes go through that table, which
 * is indexed by channel number. Music has a single slot of its own, outside the channels and the
 * cache.
 */
#include "desktop/sdl_mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <list>

#include "desktop/sdl.h"
#include "engine/log.h"

namespace desktop {
namespace {

constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
static_assert(engine::mixLevel(1) == MIX_MAX_VOLUME);

class SdlMixer : public engine::Mixer {
public:
    SdlMixer() {
        // The sounds are mono at this rate, so the cache holds them at their own size.
        if (Mix_OpenAudioDevice(22050, MIX_DEFAULT_FORMAT, 1, 512, nullptr, 0) != 0)
            throw std::runtime_error(std::string("the sound device cannot be opened: ") + Mix_GetError());
        Mix_AllocateChannels(kChannels);
    }

    // Members are destroyed only after this body, so the music and chunks are freed here by hand,
    // while the mixer is still open. The audio subsystem, held by a member, closes last.
    ~SdlMixer() override {
        Mix_HaltChannel(kAllChannels);
        music_.reset();
        cache_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool startEffect(engine::SoundId id, const std::string& path, bool loop, engine::SoundKind kind) override {
        Mix_Chunk* chunk = load(path);
        if (!chunk) return false;
        // The volume is set before the channel starts, so that no lowered sound begins at full volume.
        const int channel = Mix_GroupAvailable(kAllChannels);
        if (channel < 0) return true;  // All are busy: the effect is not heard, as where there is no sound device.
        playing_[channel] = {id, kind};
        Mix_Volume(channel, levelOf(kind));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return true;
    }

    bool startMusic(const std::string& path, bool loop) override {
        music_.reset(Mix_LoadMUS(path.c_str()));
        // The loop counts differ: here 1 plays the music once, while for a channel 0 does.
        return music_ && Mix_PlayMusic(music_.get(), loop ? -1 : 1) == 0;
    }

    void stopEffect(engine::SoundId id) override {
        if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
    }

    bool isPlaying(engine::SoundId id) const override {
        const int channel = channelOf(id);
        // A channel's entry outlives its sound, so finding the id is not enough.
        return channel >= 0 && Mix_Playing(channel);
    }

    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }

    // Freeing music that plays also halts it.
    void stopMusic() override { music_.reset(); }

    void setEffectsPaused(bool paused) override { paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels); }

    void setVolumes(const engine::Volumes& volumes) override {
        volumes_ = volumes;
        // Each channel gets the level of the kind it last played, so sounds already under way
        // change at once.
        for (int channel = 0; channel < kChannels; ++channel) Mix_Volume(channel, levelOf(playing_[channel].kind));
        Mix_VolumeMusic(engine::mixLevel(volumes.music));
    }

private:
    struct Playing {
        engine::SoundId id = 0;
        engine::SoundKind kind = engine::SoundKind::Effect;
    };

    int channelOf(engine::SoundId id) const {
        const auto channel = std::ranges::find(playing_, id, &Playing::id);
        return channel == playing_.end() ? -1 : int(channel - playing_.begin());
    }

    int levelOf(engine::SoundKind kind) const {
        return engine::mixLevel(kind == engine::SoundKind::Voice ? volumes_.voices : volumes_.effects);
    }

    struct Cached {
        std::string path;
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    };

    // A hit moves to the front without moving the chunk itself. A file that fails to load is
    // cached as null, and is not tried again while that entry lasts.
    Mix_Chunk* load(const std::string& path) {
        const auto cached = std::ranges::find(cache_, path, &Cached::path);
        if (cached != cache_.end()) {
            cache_.splice(cache_.begin(), cache_, cached);
        } else {
            trimCache();
            cache_.push_front({path, Owned<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(path.c_str()))});
        }
        return cache_.front().chunk.get();
    }

    static bool isPlaying(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel may still report its last chunk after it has ended, so both tests are
            // needed.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    // Adds up sizes from the last played on, and drops what lies past the limit. With a limit of
    // 10 and sizes 6, 5 and 2, the sums are 6, 11 and 13, so the last two go. A chunk still
    // playing stays, as freeing it would cut it off, but its bytes count. The sound about to be
    // loaded is not counted yet.
    void trimCache() {
        std::size_t bytes = 0;
        cache_.remove_if([&](const Cached& cached) {
            bytes += cached.chunk ? cached.chunk->alen : 0;
            return bytes > engine::kSoundCacheBytes && !isPlaying(cached.chunk.get());
        });
    }

    // Declared first, so that the subsystem is open before the constructor's body opens the
    // device.
    SdlPart audio_{SDL_INIT_AUDIO, "there is no sound device"};
    std::array<Playing, kChannels> playing_{};
    engine::Volumes volumes_;
    std::list<Cached> cache_;  ///< The last played first.
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<engine::Mixer> openMixer() {
    try {
        return std::make_unique<SdlMixer>();
    } catch (const std::runtime_error& error) {
        // Both a missing audio subsystem and a device that won't open arrive here as
        // std::runtime_error.
        engine::logWarning("the game plays without sound: {}", error.what());
        return std::make_unique<engine::Mixer>();
    }
}

}  // namespace desktop

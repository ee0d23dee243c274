#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ducking.h"
#include "engine/files.h"
#include "engine/mixer.h"
#include "engine/service.h"

namespace engine {

/// Effects and voices, any number at once, and one piece of music. An empty name is silent, and a stale id is harmless.
/// While a voice can be heard, the music and the other effects are lowered, and a voice that begins while another
/// speaks waits for it to end, so that each is heard; unless it is the same line, which is not said twice.
class Audio : public Service<Audio> {
public:
    /// `voiceList` is the asset that names the voices, one a line; without one no sound is a voice.
    Audio(Mixer& mixer, std::string_view voiceList);

    SoundId playEffect(std::string_view name, bool loop = false);
    void stopEffect(SoundId id);
    /// Stops an effect whose time is up, `seconds` after it was asked for. A voice that had to wait for another has
    /// its time from when it began: it goes on for as long as it waited, or, while it still waits, it will be said for
    /// `seconds` when it begins.
    void cutOff(SoundId id, float seconds);
    void stopAllEffects();
    void setEffectsPaused(bool paused);

    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    bool isMusicPlaying() const { return musicPlaying_; }

    // The switches: what the game sets, before any lowering.
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);

    /// One frame: lowers or restores the rest as voices start and end.
    void update();

private:
    static constexpr int kUnlimited = -1;

    struct Speaking {
        SoundId id;
        std::string name;
        int waitedFrames = 0;
        int framesLeft = kUnlimited;  ///< Until it is cut off.
    };
    struct Waiting {
        SoundId id;
        std::string name;
        bool loop;
        int waitedFrames = 0;
        int limitFrames = kUnlimited;  ///< How long it may speak once it begins.
    };

    bool start(SoundId id, std::string_view name, bool loop);
    void cutOffVoicesOnTime();
    void startWaitingVoice();
    bool canBeHeard() const;
    void applyVolumes();

    Mixer& mixer_;
    NameSet voices_;
    std::vector<Speaking> speaking_;
    std::deque<Waiting> waiting_;
    int quietFrames_ = 0;  ///< Since the last voice ended.
    Ducking ducking_;
    SoundId lastId_ = 0;
    float effectsVolume_ = 1, musicVolume_ = 1;
    Volumes applied_;
    bool musicPlaying_ = false, effectsPaused_ = false;
};

inline Audio& audio() { return Audio::get(); }

inline SoundId playEffect(std::string_view name) { return audio().playEffect(name); }
inline SoundId loopEffect(std::string_view name) { return audio().playEffect(name, true); }
inline void stopEffect(SoundId id) { audio().stopEffect(id); }
inline void cutOff(SoundId id, float seconds) { audio().cutOff(id, seconds); }
inline void stopAllEffects() { audio().stopAllEffects(); }

}  // namespace engine

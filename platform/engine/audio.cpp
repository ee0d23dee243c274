/*
 * Plays effects, voices and music through the Mixer, and keeps voices from talking over each
 * other. A sound is a voice if the voice list names it; playEffect() starts it at once or queues
 * it in `waiting_`. update() counts in frames, so it has to run once a frame: it drops ended
 * voices from `speaking_`, cuts off those whose time is up, starts a waiting one after a pause,
 * and lowers or restores the other volumes.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/ticks.h"

namespace engine {
namespace {

// How far the rest is lowered under a voice, so that a child who cannot read hears every word above it.
constexpr float kMusicLowering = 14;
constexpr float kEffectsLowering = 20;
/// The pause between a voice and one that waited for it.
constexpr int kPauseFrames = 9;

/// Finds the asset and has `start` play it.
template <class Start>
bool play(std::string_view name, const Start& start) {
    // An empty name fails silently; the report below is for a file that was found but would not
    // start.
    const auto path = name.empty() ? std::nullopt : files().find(name);
    if (!path) return false;
    if (start(*path)) return true;
    files().reportMissing(name, "is not a sound that can be played");
    return false;
}

NameSet readVoices(std::string_view voiceList) {
    NameSet voices;
    if (voiceList.empty()) return voices;
    std::istringstream list(files().read(voiceList).value_or(""));
    for (std::string name; std::getline(list, name);) {
        if (!name.empty()) voices.insert(std::move(name));
    }
    return voices;
}

}  // namespace

Audio::Audio(Mixer& mixer, std::string_view voiceList) : mixer_(mixer), voices_(readVoices(voiceList)) {}

SoundId Audio::playEffect(std::string_view name, bool loop) {
    // The id is given out before anything plays, so a queued voice keeps it when it starts later.
    // Counting begins at 1, because 0 stands for no sound.
    const SoundId id = ++lastId_;
    // A non-empty queue also makes a new voice wait, so that it cannot slip in ahead during the
    // pause between two voices.
    if (voices_.contains(name) && !(speaking_.empty() && waiting_.empty())) {
        // The same line twice in a row says nothing new.
        if (std::ranges::any_of(waiting_, [&](const Waiting& voice) { return voice.name == name; }) ||
            std::ranges::find(speaking_, name, &Speaking::name) != speaking_.end())
            return 0;
        waiting_.push_back({id, std::string(name), loop});
        return id;
    }
    return start(id, name, loop) ? id : 0;
}

bool Audio::start(SoundId id, std::string_view name, bool loop) {
    const SoundKind kind = voices_.contains(name) ? SoundKind::Voice : SoundKind::Effect;
    if (!play(name, [&](const std::string& path) { return mixer_.startEffect(id, path, loop, kind); })) return false;
    // Plain effects are not recorded here; only the mixer knows about them.
    if (kind == SoundKind::Voice) speaking_.push_back({id, std::string(name)});
    return true;
}

void Audio::stopEffect(SoundId id) {
    if (id == 0) return;
    // A waiting voice has not reached the mixer yet, so taking it off the queue is enough.
    if (std::erase_if(waiting_, [&](const Waiting& voice) { return voice.id == id; }) > 0) return;
    std::erase_if(speaking_, [&](const Speaking& voice) { return voice.id == id; });
    mixer_.stopEffect(id);
}

void Audio::cutOff(SoundId id, float seconds) {
    const int limit = int(std::lround(seconds * kFramesPerSecond));
    // A waiting voice with a limit that rounds to 0 frames falls through to stopEffect(), which
    // takes it off the queue.
    if (const auto waiting = std::ranges::find(waiting_, id, &Waiting::id); waiting != waiting_.end() && limit > 0) {
        waiting->limitFrames = limit;
        return;
    }
    const auto speaking = std::ranges::find(speaking_, id, &Speaking::id);
    // Plain effects, and voices that began without waiting, stop right away.
    if (speaking == speaking_.end() || speaking->waitedFrames == 0) return stopEffect(id);
    // A voice that waited 40 frames gets 40 more from now. A limit already set is kept, so asking
    // again does not extend it.
    if (speaking->framesLeft == kUnlimited) speaking->framesLeft = speaking->waitedFrames;
}

void Audio::stopAllEffects() {
    waiting_.clear();
    speaking_.clear();
    mixer_.stopAllEffects();
}

void Audio::playMusic(std::string_view name, bool loop) {
    stopMusic();
    musicPlaying_ = play(name, [&](const std::string& path) { return mixer_.startMusic(path, loop); });
}

void Audio::stopMusic() {
    mixer_.stopMusic();
    musicPlaying_ = false;
}

void Audio::setEffectsPaused(bool paused) {
    effectsPaused_ = paused;
    mixer_.setEffectsPaused(paused);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    applyVolumes();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    applyVolumes();
}

void Audio::update() {
    std::erase_if(speaking_, [&](const Speaking& voice) { return !mixer_.isPlaying(voice.id); });
    cutOffVoicesOnTime();
    // The frame that finds the last voice ended counts as 1, so with a pause of 9 the next voice
    // starts on the tenth quiet frame.
    quietFrames_ = speaking_.empty() ? quietFrames_ + 1 : 0;
    if (quietFrames_ > kPauseFrames) startWaitingVoice();
    for (Waiting& voice : waiting_) ++voice.waitedFrames;
    // The rest stays low in the pause before a waiting voice; a voice that nobody hears leaves it as it is.
    ducking_.step(canBeHeard() && !(speaking_.empty() && waiting_.empty()));
    applyVolumes();
}

void Audio::cutOffVoicesOnTime() {
    for (Speaking& voice : speaking_) {
        // Voices are only marked with 0 here and erased afterwards, since erasing inside the loop
        // would invalidate it.
        if (voice.framesLeft != kUnlimited && --voice.framesLeft == 0) mixer_.stopEffect(voice.id);
    }
    std::erase_if(speaking_, [](const Speaking& voice) { return voice.framesLeft == 0; });
}

void Audio::startWaitingVoice() {
    // A voice that fails to start leaves `speaking_` empty, so the loop goes straight on to the
    // next one.
    while (speaking_.empty() && !waiting_.empty()) {
        const Waiting voice = waiting_.front();
        waiting_.pop_front();
        if (start(voice.id, voice.name, voice.loop)) {
            // start() has just appended this voice, as only names from the voice list are ever
            // queued, so back() is the right entry.
            speaking_.back().waitedFrames = voice.waitedFrames;
            speaking_.back().framesLeft = voice.limitFrames;
        }
    }
}

bool Audio::canBeHeard() const { return effectsVolume_ > 0 && !effectsPaused_; }

void Audio::applyVolumes() {
    const Volumes volumes{.voices = effectsVolume_,
                          .effects = effectsVolume_ * ducking_.gain(kEffectsLowering),
                          .music = musicVolume_ * ducking_.gain(kMusicLowering)};
    // This runs every frame, so the mixer is told only when a volume differs from what it was last
    // given.
    if (volumes != applied_) mixer_.setVolumes(applied_ = volumes);
}

}  // namespace engine

// What a listener hears of the mix: the rest goes down while a voice speaks and comes back after it, the switches
// silence what they silence, and voices that come together are said one after the other.

#include <filesystem>

#include "desktop/folders.h"
#include "drive/recording_mixer.h"
#include "drive/scratch_folder.h"
#include "engine/engine.h"
#include "loudness/speech_level.h"
#include "support/game.h"

namespace pomvale {
namespace {

constexpr const char* kMusic = "main music.mp3";
constexpr const char* kMotor = "washing machine run.mp3";
constexpr const char* kLine = "WAIT FOR SOMETIME.mp3";  // 1.3 s
constexpr const char* kOtherLine = "HEY IT'S DONE .mp3";
constexpr const char* kShortLine = "Wow.mp3";  // 0.4 s

/// The engine with the game's voices, and what it plays mixed in memory.
struct Mix : testing::Test {
    Mix() {
        director().replaceScene(create<Scene>());
        mixer.record(true);
    }

    void wait(float seconds) {
        for (int frame = 0; frame < int(seconds * kFramesPerSecond); ++frame) {
            engine.step();
            mixer.advance();
        }
    }
    float now() const { return float(mixer.recording().mix.size()) / kMixRate; }
    /// When a voice that was heard began and ended, in seconds of the recording; the end is -1 while it speaks.
    std::pair<float, float> heard(std::size_t line) const {
        const Recording::Line& heard = mixer.recording().lines.at(line);
        return {float(heard.start) / kMixRate, heard.end < 0 ? -1 : float(heard.end) / kMixRate};
    }

    /// The level in decibels of the whole mix, or of its music, over a stretch of the recording.
    double level(float from, float to, bool musicOnly = false) const {
        const Recording& recording = mixer.recording();
        double sum = 0;
        const auto first = std::size_t(from * kMixRate), last = std::size_t(to * kMixRate);
        for (std::size_t i = first; i < last; ++i) {
            const double sample = musicOnly ? recording.music[i] : recording.mix[i];
            sum += sample * sample / (32768.0 * 32768.0);
        }
        return loudness::decibels(sum / double(last - first));
    }
    /// How far the music was lowered, in decibels, over a stretch: the music as mixed against its file. The music must
    /// have begun with the recording.
    double musicGain(float from, float to) const {
        static const Samples file = decodeSound(assets + "/" + kMusic).value();
        double mixed = 0, own = 0;
        for (auto i = std::size_t(from * kMixRate); i < std::size_t(to * kMixRate); ++i) {
            mixed += double(mixer.recording().music[i]) * mixer.recording().music[i];
            own += double(file[i % file.size()]) * file[i % file.size()];
        }
        return loudness::decibels(mixed / own);
    }

    ScratchFolder data;
    std::string assets = desktop::findAssetFolder({}, "pomvale");
    RecordingMixer mixer{assets};
    Engine engine{{assets, data.path(), "", "voices.txt"}, nullptr, mixer};
};

TEST_F(Mix, WhileAVoiceSpeaksTheMusicAndTheOtherSoundsGoDownAndThenComeBack) {
    audio().playMusic(kMusic);
    wait(1);
    EXPECT_NEAR(musicGain(0, 1), 0, 0.01);
    playEffect(kLine);
    wait(0.4f);
    EXPECT_NEAR(musicGain(now() - 0.3f, now()), -14, 0.5);
    wait(2.5f);
    EXPECT_NEAR(musicGain(now() - 0.3f, now()), 0, 0.01) << "back a second after the line";

    // Every other effect goes down with the music, and the voice itself stays as it is.
    audio().stopMusic();
    const SoundId motor = loopEffect(kMotor);
    wait(1);
    const double alone = level(now() - 0.5f, now());
    stopEffect(motor);
    wait(0.5f);
    playEffect(kLine);
    wait(0.3f);
    const double speech = level(now() - 0.2f, now());
    loopEffect(kMotor);
    wait(0.3f);
    const double both = level(now() - 0.2f, now());
    EXPECT_LT(loudness::decibels(std::pow(10, both / 10) - std::pow(10, speech / 10)), alone - 18)
        << "the motor under the voice";
}

TEST_F(Mix, KeepsTheSwitchesAndTheBackground) {
    audio().playMusic(kMusic);
    audio().setMusicVolume(0);
    playEffect(kLine);
    wait(3);
    EXPECT_LT(level(0, now(), true), -150) << "the music switched off stays silent, before, under and after a line";

    audio().setMusicVolume(1);
    audio().setEffectsVolume(0);
    wait(0.5f);
    const float start = now();
    playEffect(kLine);
    playEffect(kOtherLine);
    loopEffect(kMotor);
    wait(0.5f);
    EXPECT_NEAR(level(start, now()), level(start, now(), true), 0.01) << "only the music is heard";
    EXPECT_NEAR(musicGain(start, now()), 0, 0.01) << "under a voice that nobody hears";
    // Switched on while a line speaks, the voices are heard from there, and lower the rest; switched off, they don't.
    audio().setEffectsVolume(1);
    wait(0.4f);
    EXPECT_NEAR(musicGain(now() - 0.3f, now()), -14, 0.5);
    audio().setEffectsVolume(0);
    wait(1.2f);
    EXPECT_NEAR(musicGain(now() - 0.3f, now()), 0, 0.01) << "under the line that waited, and speaks unheard";
    ASSERT_EQ(mixer.recording().lines.size(), 3u);
    EXPECT_LT(heard(2).first, now() - 0.3f);

    // Minimising silences everything and pauses the effects; coming back restores it all.
    audio().stopAllEffects();
    audio().setEffectsVolume(1);
    wait(1.5f);
    playEffect(kLine);
    wait(0.3f);
    audio().setEffectsPaused(true);
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
    wait(1);
    EXPECT_LT(level(now() - 0.8f, now()), -150);
    audio().setEffectsPaused(false);
    audio().setEffectsVolume(1);
    audio().setMusicVolume(1);
    wait(0.2f);
    EXPECT_NEAR(musicGain(now() - 0.1f, now()), -14, 0.5) << "the line goes on, and the music stays low under it";
    wait(3);
    EXPECT_NEAR(musicGain(now() - 0.3f, now()), 0, 0.01);
}

TEST_F(Mix, SaysVoicesThatComeTogetherOneAfterTheOther) {
    const auto starts = [&] {
        std::vector<std::pair<std::string, float>> lines;
        for (const auto& line : mixer.recording().lines) lines.emplace_back(line.name, float(line.start) / kMixRate);
        return lines;
    };
    playEffect(kLine);
    playEffect(kOtherLine);
    playEffect(kOtherLine);  // Said once: it is waiting already.
    const SoundId dropped = playEffect(kLine);
    wait(4);
    ASSERT_EQ(starts().size(), 2u);
    EXPECT_EQ(starts()[1].first, kOtherLine);
    EXPECT_NEAR(starts()[1].second, 1.3 + 0.15, 0.1) << "after the first, and a short pause";
    EXPECT_EQ(dropped, 0u) << "the same line as one that speaks";

    // A waiting voice that is stopped is never said, and neither is one after all effects are stopped.
    const float before = now();
    playEffect(kLine);
    stopEffect(playEffect(kOtherLine));
    playEffect(kOtherLine);
    audio().stopAllEffects();
    wait(4);
    EXPECT_EQ(starts().size(), 3u);
    EXPECT_NEAR(starts().back().second, before, 0.05);
}

TEST_F(Mix, ALineThatWaitedHasItsTimeFromWhenItBegins) {
    // Cut off while it still waits: it is said for its time once it begins.
    playEffect(kLine);
    const SoundId waiting = playEffect(kOtherLine);
    wait(0.6f);
    audio().cutOff(waiting, 0.6f);
    wait(3);
    ASSERT_EQ(mixer.recording().lines.size(), 2u);
    const auto [waitingStart, waitingEnd] = heard(1);
    EXPECT_NEAR(waitingStart, 1.3 + 0.15, 0.1);
    EXPECT_NEAR(waitingEnd - waitingStart, 0.6, 0.02);

    // Cut off after it began: it goes on for as long as it waited.
    float before = now();
    playEffect(kShortLine);
    const SoundId waited = playEffect(kLine);
    wait(0.9f);
    audio().cutOff(waited, 0.9f);
    wait(2);
    ASSERT_EQ(mixer.recording().lines.size(), 4u);
    const auto [waitedStart, waitedEnd] = heard(3);
    EXPECT_NEAR(waitedStart - before, 0.4 + 0.15, 0.1);
    EXPECT_NEAR(waitedEnd - waitedStart, 0.9, 0.02);

    // A line or an effect that began when asked for is cut off at once, and a line that waited is stopped at once on
    // purpose, whatever time it has left.
    before = now();
    const SoundId line = playEffect(kLine);
    const SoundId motor = loopEffect(kMotor);
    wait(0.5f);
    audio().cutOff(line, 0.5f);
    audio().cutOff(motor, 0.5f);
    EXPECT_NEAR(heard(4).second - before, 0.5, 0.02);
    EXPECT_FALSE(mixer.loops.contains(motor));
    playEffect(kShortLine);
    const SoundId stopped = playEffect(kLine);
    wait(0.8f);
    audio().cutOff(stopped, 0.8f);
    wait(0.1f);
    stopEffect(stopped);
    EXPECT_NEAR(heard(6).second, now(), 0.02);

    // Nor is a waiting line that is cut off said after all effects are stopped.
    wait(1);
    playEffect(kLine);
    audio().cutOff(playEffect(kOtherLine), 1);
    audio().stopAllEffects();
    wait(3);
    EXPECT_EQ(mixer.recording().lines.size(), 8u);
}

/// Over days of play a driver hears most of the game's sounds, which decoded are several times the budget.
TEST_F(Mix, KeepsTheSoundsThatItDecodedWithinTheBudgetOfTheWindowsMixer) {
    audio().playMusic(kMusic);
    const std::size_t music = mixer.keptBytes();
    std::vector<std::filesystem::path> sounds;
    for (const auto& file : std::filesystem::directory_iterator(assets)) {
        if (file.path().extension() == ".mp3" && file.path().filename() != kMusic) sounds.push_back(file.path());
    }
    std::ranges::sort(sounds);
    std::size_t decoded = 0, largest = 0;
    for (SoundId id = 1000; const auto& sound : sounds) {
        mixer.startEffect(++id, sound.string(), false, SoundKind::Effect);
        mixer.stopEffect(id);
        const std::size_t bytes = decodeSound(sound.string()).value().size() * sizeof(std::int16_t);
        decoded += bytes;
        largest = std::max(largest, bytes);
        ASSERT_LE(mixer.keptBytes(), kSoundCacheBytes + largest + music) << sound;
    }
    EXPECT_GT(decoded, 4 * kSoundCacheBytes);
    wait(0.5f);
    EXPECT_NEAR(musicGain(0, now()), 0, 0.01) << "the music that plays is kept";
}

TEST_F(Mix, LetsGoOfTheEffectsThatPlayedOutWhenItForgetsThem) {
    const SoundId line = playEffect(kLine), motor = loopEffect(kMotor);
    wait(2);
    mixer.forget();
    stopEffect(line);
    stopEffect(motor);
    EXPECT_THAT(mixer.stopped, ElementsAre(kMotor)) << "the line played out before, and is not noted";
}

}  // namespace
}  // namespace pomvale

// Every spoken line must stand out above what plays with it, for a child who follows the game by ear. Each scene is
// played through while the mix is recorded as the window's mixer makes it; each line that was heard is then found in
// the mix by its own file and taken out, and what is left is measured over the frames where the line speaks.

#include <fstream>
#include <map>

#include "desktop/folders.h"
#include "drive/scene_tour.h"
#include "drive/sound_file.h"
#include "loudness/speech_level.h"
#include "support/game.h"

namespace pomvale {
namespace {

/// How far below a line the music, and everything else together, must stay while it speaks.
constexpr double kMusicMargin = 20;
constexpr double kOthersMargin = 15;
/// A line cut off sooner than this has said no word, and is not measured.
constexpr double kShortestHeard = 0.3;

constexpr std::string_view kHomeScene = "ZIVUDUZOVERIZIV";

using Sound = std::vector<float>;

Sound toSound(const Samples& samples) {
    Sound sound(samples.size());
    std::ranges::transform(samples, sound.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
    return sound;
}

const Sound& bakedLine(const std::string& name) {
    static std::map<std::string, Sound> lines;
    auto& line = lines[name];
    if (line.empty()) line = toSound(decodeSound(desktop::findAssetFolder({}, "pomvale") / name).value());
    return line;
}

struct Margins {
    std::string line;
    double music, others;  ///< Decibels from the line down to the music, and to all the rest.
};

/// Takes the line out of the mix where it played, and measures it against what is left.
std::optional<Margins> measure(const Recording& recording, const Recording::Line& played) {
    const Sound& line = bakedLine(played.name);
    const auto mixed = std::int64_t(recording.mix.size());
    const std::int64_t start = std::max<std::int64_t>(played.start, 0);
    const std::int64_t end = std::min({played.end < 0 ? mixed : played.end, played.start + std::int64_t(line.size())});
    if (end - start < std::int64_t(kShortestHeard * kMixRate)) return std::nullopt;

    // The line's gain in the mix, by least squares: 1 where its file is there as it was baked.
    Sound lineInMix(std::size_t(end - played.start), 0), rest(lineInMix.size(), 0), music(lineInMix.size(), 0);
    double across = 0, own = 0;
    for (std::int64_t at = start; at < end; ++at) {
        const float value = line[std::size_t(at - played.start)];
        across += double(value) * recording.mix[std::size_t(at)] / 32768.0;
        own += double(value) * value;
    }
    const double gain = own > 0 ? across / own : 0;
    if (gain < 0.5) return std::nullopt;  // The voices were switched off: nothing was said.

    for (std::int64_t at = start; at < end; ++at) {
        const auto i = std::size_t(at - played.start);
        lineInMix[i] = float(gain * line[i]);
        music[i] = recording.music[std::size_t(at)] / 32768.0f;
        rest[i] = recording.mix[std::size_t(at)] / 32768.0f - lineInMix[i] - music[i];
    }
    const loudness::SpeechFrames frames(std::span<const float>(line).first(lineInMix.size()), kMixRate);
    const double speech = frames.meanSquareOf(lineInMix);
    return Margins{played.name, loudness::decibels(speech / frames.meanSquareOf(music)),
                   loudness::decibels(speech / frames.meanSquareOf(rest))};
}

std::string table(const std::string& scene, std::vector<Margins> margins) {
    if (margins.empty()) return fmt::format("{:<22} no line\n", scene);
    const auto column = [&](double Margins::*field) {
        std::ranges::sort(margins, {}, field);
        return std::pair{margins.front().*field, margins[margins.size() / 2].*field};
    };
    const auto [musicWorst, musicMedian] = column(&Margins::music);
    const auto [othersWorst, othersMedian] = column(&Margins::others);
    return fmt::format("{:<22} {:>3} lines   music {:6.1f} worst {:6.1f} median   rest {:6.1f} worst {:6.1f} median\n",
                       scene, margins.size(), musicWorst, musicMedian, othersWorst, othersMedian);
}

TEST(SpeechLevel, EveryLineSpeaksAtTheSameLevel) {
    std::ifstream list(desktop::findAssetFolder({}, "pomvale") / "voices.txt");
    std::vector<std::pair<double, std::string>> levels;
    for (std::string name; std::getline(list, name);)
        levels.emplace_back(loudness::SpeechFrames(bakedLine(name), kMixRate).level(), name);
    ASSERT_GT(levels.size(), 250u);
    std::ranges::sort(levels);
    const double level = levels[levels.size() / 2].first;
    for (const auto& [lineLevel, name] : levels) EXPECT_NEAR(lineLevel, level, 1.5) << name;
    fmt::print("{} lines speak at {:.1f} dB; the quietest {:.1f} dB, the loudest {:.1f} dB\n", levels.size(), level,
               levels.front().first, levels.back().first);
}

class VoiceMix : public testing::TestWithParam<std::string> {};

TEST_P(VoiceMix, EveryLineStandsOutAboveTheRest) {
    // The music begins on the home screen, and plays on in every scene after it.
    Game game;
    game.record();
    jumpToScene(game, kHomeScene);
    game.wait(1);
    if (GetParam() != kHomeScene) jumpToScene(game, GetParam());
    tourScene(game, sceneRow(GetParam()));
    game.stopRecording();

    std::vector<Margins> margins;
    for (const Recording::Line& line : game.recording().lines) {
        const auto measured = measure(game.recording(), line);
        if (!measured) continue;
        margins.push_back(*measured);
        EXPECT_GE(measured->music, kMusicMargin) << line.name << " at " << line.start / double(kMixRate) << " s";
        EXPECT_GE(measured->others, kOthersMargin) << line.name << " at " << line.start / double(kMixRate) << " s";
    }
    std::cout << table(GetParam(), margins);
}

INSTANTIATE_TEST_SUITE_P(AllScenes, VoiceMix, testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pomvale

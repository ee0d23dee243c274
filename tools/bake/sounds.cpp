#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "loudness/speech_level.h"
#include "planners.h"
#include "sound_table.h"
#include "system.h"
#include "tune.h"

namespace bake {
namespace {

using Row = SoundRow;

/// A speaker's voice, all from the synthesiser: its pitch (the mean of the intonation and how far it swings, in hertz)
/// and its pace (the length of each sound, where 1 is the voice's own). Effects that move the pitch, such as sox's
/// `pitch` or `speed`, move the formants with it and blur the words, so only effects that leave them alone are added.
struct Speaker {
    const char* voice;
    int pitch = 0, range = 0;  ///< 0 keeps the voice's own intonation, which one voice cannot change.
    double pace = 1;
    const char* effects = "";
};

const std::map<std::string, Speaker> kSpeakers{
    {"narrator", {.voice = "slt", .pitch = 160, .range = 45, .pace = 1.05}},
    {"girl", {.voice = "slt", .pitch = 280, .range = 35}},
    {"witch", {.voice = "slt", .pitch = 240, .range = 70, .pace = 0.9}},
    {"boy", {.voice = "awb", .pitch = 190, .range = 25, .pace = 0.9}},
    {"pumpkin", {.voice = "kal16", .pitch = 150, .range = 30, .pace = 0.9}},
    {"ghost", {.voice = "rms", .pace = 1.2, .effects = "tremolo 7 25"}},
};

/// Every line speaks at this level (over the frames where it speaks, in decibels below full scale), so that each
/// stands out alike above what plays with it.
constexpr double kSpeechLevel = -16;
/// A line's peaks stay below this, so that the encoded file does not clip, even if that leaves the line a little
/// quieter.
constexpr float kVoiceCeiling = 0.9f;
constexpr double kSpeechLevelTolerance = 1;
constexpr float kTunePeak = 0.4f;
constexpr float kEffectPeak = 0.35f;
/// How much faster than their own pace speakers may talk to fit a line in its time.
constexpr double kFastestSpeech = 1.6;
/// The MP3 encoder's delay and its last frame's filling, which a player hears as part of the line.
constexpr double kEncoderPadding = 0.06;

std::string rawFormat() { return fmt::format("-t f32 -r {} -c 1", kSampleRate); }

std::string_view bytesOf(const Samples& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

Samples sox(const std::string& source, const std::string& effects, std::string_view input = {}) {
    const std::string bytes = runProgram(split(fmt::format("sox -R {} {} - {}", source, rawFormat(), effects)), input);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

double seconds(const Samples& samples) { return double(samples.size()) / kSampleRate; }

Samples say(const std::string& text, const Speaker& speaker, double pace) {
    std::vector<std::string> command{"flite", "-voice", speaker.voice};
    const auto set = [&](const char* feature, double value) {
        command.insert(command.end(), {"--setf", fmt::format("{}={}", feature, value)});
    };
    if (speaker.pitch > 0) set("int_f0_target_mean", speaker.pitch);
    if (speaker.range > 0) set("int_f0_target_stddev", speaker.range);
    set("duration_stretch", pace);
    command.insert(command.end(), {"-t", text, "-o", "/dev/stdout"});
    const std::string trim = "silence 1 0.01 0.3% reverse ";
    return sox("-t wav -", fmt::format("gain -6 {0}{0}{1}", trim, speaker.effects), runProgram(command));
}

/// Says the line at the speaker's pace, or as much faster as it takes to fit its time. The synthesiser sets the pace,
/// so every word is said in full, and the pauses shrink with the words, so that a second try nearly always fits.
Samples speak(const Row& row) {
    const Speaker& speaker = kSpeakers.at(row.kind);
    const double limit = row.limit.empty() ? 0 : std::stod(row.limit);
    const double room = limit - kEncoderPadding;
    double pace = speaker.pace;
    Samples speech = say(row.content, speaker, pace);
    for (int attempt = 1; limit > 0 && seconds(speech) > room; ++attempt) {
        pace *= room / seconds(speech) * (1 - 0.01 * attempt);
        if (pace * kFastestSpeech < speaker.pace || attempt > 4) {
            throw std::runtime_error("the line is too long for its time");
        }
        speech = say(row.content, speaker, pace);
    }
    if (row.limit.ends_with("exactly")) speech.resize(std::size_t(limit * kSampleRate));
    return speech;
}

Samples mixLayers(const Row& row) {
    Samples samples;
    for (const std::string& layer : split(row.content, '+')) {
        mixInto(samples, row.kind == "tune" ? playTune(layer) : sox(fmt::format("-r {} -n", kSampleRate), layer));
    }
    return samples;
}

float peakOf(const Samples& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw std::runtime_error("the sound is silent");
    return loudest;
}

/// Fades both ends so that neither a start nor a loop clicks, and scales the rest.
void finish(Samples& samples, float gain) {
    constexpr float kFade = kSampleRate * 0.004f;
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= gain * std::min({1.0f, i / kFade, (samples.size() - 1 - i) / kFade});
}

/// The gain that brings a line to the speech level.
float speechGain(const Samples& samples) {
    const double wanted = std::pow(10, (kSpeechLevel - loudness::SpeechFrames(samples, kSampleRate).level()) / 20);
    const double gain = std::min(wanted, kVoiceCeiling / double(peakOf(samples)));
    if (20 * std::log10(gain / wanted) < -kSpeechLevelTolerance)
        throw std::runtime_error("the line's peaks are too loud for it to reach the speech level");
    return float(gain);
}

void bakeSound(const Row& row, const fs::path& file) {
    const bool spoken = kSpeakers.contains(row.kind);
    if (!spoken && row.kind != "tune" && row.kind != "effect") throw std::runtime_error("who is " + row.kind + "?");

    Samples samples = spoken ? speak(row) : mixLayers(row);
    if (spoken) {
        finish(samples, speechGain(samples));
    } else {
        const float loudness = row.limit.empty() ? 1 : std::stof(row.limit);
        finish(samples, loudness * (row.kind == "tune" ? kTunePeak : kEffectPeak) / peakOf(samples));
    }
    writeFile(file, runProgram(split(fmt::format("sox -R {} - -t mp3 -C 48 -", rawFormat())), bytesOf(samples)));
}

}  // namespace

void planSounds(const fs::path& table, const fs::path& commonTable, Jobs& jobs, std::vector<std::string>& voices) {
    const std::vector<Row> rows = readSoundTable(table);
    std::vector<Row> known = rows;
    if (fs::exists(commonTable)) std::ranges::copy(readSoundTable(commonTable), std::back_inserter(known));

    for (Row row : rows) {
        const std::string name = row.name;
        if (!name.ends_with(".mp3")) continue;  // A recipe for other rows to use.
        if (row.kind == "like") {
            const auto model = std::ranges::find(known, row.content, &Row::name);
            if (model == known.end()) throw std::runtime_error("there is no sound \"" + row.content + "\"");
            row = {name, model->kind, model->content, row.limit.empty() ? model->limit : row.limit};
        }
        if (kSpeakers.contains(row.kind)) voices.push_back(name);
        jobs.push_back(
            {table, {name}, fmt::format("{}|{}|{}", row.kind, row.content, row.limit), [=](const fs::path& folder) {
                 bakeSound(row, folder / name);
             }});
    }
}

void planVoiceList(const fs::path& sources, std::vector<std::string> voices, Jobs& jobs) {
    std::ranges::sort(voices);
    std::string list;
    for (const std::string& name : voices) list += name + '\n';
    jobs.push_back(
        {sources, {"voices.txt"}, list, [=](const fs::path& folder) { writeFile(folder / "voices.txt", list); }});
}

}  // namespace bake

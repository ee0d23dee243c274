#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "planners.h"
#include "system.h"
#include "tune.h"

namespace bake {
namespace {

struct Row {
    std::string name, kind, content, limit;
};

struct Speaker {
    const char* voice;
    const char* effects;
};

const std::map<std::string, Speaker> kSpeakers{
    {"narrator", {"slt", "pitch 150"}},          {"girl", {"slt", "pitch 480"}},
    {"witch", {"slt", "pitch 330 tempo 1.05"}},  {"boy", {"awb", "pitch 800"}},
    {"pumpkin", {"rms", "pitch 620 tempo 1.1"}}, {"ghost", {"slt", "pitch 250 tremolo 7 35"}},
};

constexpr float kVoicePeak = 0.8f;
constexpr float kTunePeak = 0.4f;
constexpr float kEffectPeak = 0.35f;
constexpr double kFastestSpeech = 1.6;

std::vector<Row> readTable(const fs::path& table) {
    std::vector<Row> rows;
    for (const std::string& line : split(readFile(table), '\n')) {
        if (line.starts_with('#')) continue;
        if (line.starts_with('+') && !rows.empty()) {
            const std::vector<std::string> cells = split(line, '|');
            rows.back().content += ' ' + cells[0];
            if (cells.size() > 1) rows.back().limit = cells[1];
            continue;
        }
        std::vector<std::string> cells = split(line, '|');
        if (cells.size() < 3 || cells.size() > 4) throw std::runtime_error("not a row of the table: " + line);
        cells.resize(4);
        rows.push_back({cells[0], cells[1], cells[2], cells[3]});
    }
    return rows;
}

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

Samples speak(const Row& row) {
    const Speaker& speaker = kSpeakers.at(row.kind);
    const std::string wave = runProgram({"flite", "-voice", speaker.voice, "-t", row.content, "-o", "/dev/stdout"});
    const std::string trim = "silence 1 0.01 0.3% reverse ";
    Samples speech = sox("-t wav -", "gain -6 " + trim + trim + speaker.effects, wave);

    const double haste = row.limit.empty() ? 1 : double(speech.size()) / kSampleRate / std::stod(row.limit);
    if (haste > kFastestSpeech) throw std::runtime_error("the line is too long for its time");
    if (haste > 1) return sox(rawFormat() + " -", fmt::format("tempo -s {}", haste), bytesOf(speech));
    if (row.limit.ends_with("exactly")) speech.resize(std::size_t(std::stod(row.limit) * kSampleRate));
    return speech;
}

Samples mixLayers(const Row& row) {
    Samples samples;
    for (const std::string& layer : split(row.content, '+')) {
        mixInto(samples, row.kind == "tune" ? playTune(layer) : sox(fmt::format("-r {} -n", kSampleRate), layer));
    }
    return samples;
}

/// Sets the loudness, and fades both ends so that neither a start nor a loop clicks.
void finish(Samples& samples, float peak) {
    constexpr float kFade = kSampleRate * 0.004f;
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw std::runtime_error("the sound is silent");
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= peak / loudest * std::min({1.0f, i / kFade, (samples.size() - 1 - i) / kFade});
    }
}

void bakeSound(const Row& row, const fs::path& file) {
    const bool isSpoken = kSpeakers.contains(row.kind);
    if (!isSpoken && row.kind != "tune" && row.kind != "effect") throw std::runtime_error("who is " + row.kind + "?");

    Samples samples = isSpoken ? speak(row) : mixLayers(row);
    const float loudness = isSpoken || row.limit.empty() ? 1 : std::stof(row.limit);
    finish(samples, loudness * (isSpoken ? kVoicePeak : row.kind == "tune" ? kTunePeak : kEffectPeak));
    writeFile(file, runProgram(split(fmt::format("sox -R {} - -t mp3 -C 48 -", rawFormat())), bytesOf(samples)));
}

}  // namespace

void planSounds(const fs::path& table, const fs::path& commonTable, Jobs& jobs) {
    const std::vector<Row> rows = readTable(table);
    std::vector<Row> known = rows;
    if (fs::exists(commonTable)) std::ranges::copy(readTable(commonTable), std::back_inserter(known));

    for (Row row : rows) {
        const std::string name = row.name;
        if (!name.ends_with(".mp3")) continue;  // A recipe for other rows to use.
        if (row.kind == "like") {
            const auto model = std::ranges::find(known, row.content, &Row::name);
            if (model == known.end()) throw std::runtime_error("there is no sound \"" + row.content + "\"");
            row = {name, model->kind, model->content, row.limit.empty() ? model->limit : row.limit};
        }
        jobs.push_back(
            {table, {name}, fmt::format("{}|{}|{}", row.kind, row.content, row.limit), [=](const fs::path& folder) {
                 bakeSound(row, folder / name);
             }});
    }
}

}  // namespace bake

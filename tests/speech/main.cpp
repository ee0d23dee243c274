// Listens to every spoken line of the game with a speech recogniser, which stands in for a child who cannot read, and
// holds the voices to being heard word for word. The lines are heard in parts, side by side, and judged together.
//
//   pomvale-listen hear --part K --parts N --sources assets --baked build/release/assets --results DIR
//   pomvale-listen judge --parts N --sources assets --results DIR

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>
#include <set>

#include "sound_table.h"
#include "system.h"
#include "word_error.h"

namespace speech {
namespace {

namespace fs = std::filesystem;

/// The largest share of words that may be misheard, over each speaker's lines and over all of them.
constexpr double kMostForASpeaker = 0.45;
constexpr double kMostForAll = 0.40;

/// The voice that the baked one is measured beside: the synthesiser's plainest, with nothing changed.
constexpr const char* kPlainVoice = "slt";

struct Line {
    std::string speaker, sentence, file;
};

std::vector<Line> spokenLines(const fs::path& sources) {
    std::set<fs::path> tables;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.path().filename() == "sounds.txt") tables.insert(entry.path());
    }
    std::vector<Line> lines;
    for (const fs::path& table : tables) {
        for (const bake::SoundRow& row : bake::readSoundTable(table)) {
            if (bake::isSpoken(row) && row.name.ends_with(".mp3")) lines.push_back({row.kind, row.content, row.name});
        }
    }
    return lines;
}

/// What the recogniser hears in a sound file. Half a second of quiet on each side lets it find where speech starts.
std::string recognise(const fs::path& sound, const fs::path& work) {
    const fs::path wave = work.string() + ".wav";
    bake::runProgram({"sox", "-R", sound, "-r", "16000", "-b", "16", "-c", "1", wave, "pad", "0.5", "0.5"});
    const std::string heard = bake::runProgram({"pocketsphinx_continuous", "-infile", wave, "-logfn", "/dev/null"});
    fs::remove(wave);
    std::string words;
    for (const std::string& sentence : bake::split(heard, '\n')) words += (words.empty() ? "" : " ") + sentence;
    return words;
}

std::string sayPlainly(const std::string& sentence, const fs::path& work) {
    const fs::path spoken = work.string() + ".plain.wav";
    bake::runProgram({"flite", "-voice", kPlainVoice, "-t", sentence, "-o", spoken});
    const fs::path trimmed = work.string() + ".trimmed.wav";
    const std::vector<std::string> trim{"silence", "1", "0.01", "0.3%", "reverse"};
    std::vector<std::string> command{"sox", "-R", spoken, trimmed};
    for (int end = 0; end < 2; ++end) command.insert(command.end(), trim.begin(), trim.end());
    bake::runProgram(command);
    std::string heard = recognise(trimmed, work);
    fs::remove(spoken);
    fs::remove(trimmed);
    return heard;
}

fs::path partFile(const fs::path& results, int part) { return results / fmt::format("part-{}.tsv", part); }

/// Hears every `parts`th line, from line `part` on, both as baked and as the plain voice says it.
void hear(int part, int parts, const fs::path& sources, const fs::path& baked, const fs::path& results) {
    fs::create_directories(results);
    fs::remove(partFile(results, part));  // No part of an earlier run may stand in for this one.
    const fs::path work = results / fmt::format("part-{}", part);
    std::string report;
    const std::vector<Line> lines = spokenLines(sources);
    for (std::size_t i = part - 1; i < lines.size(); i += parts) {
        const Line& line = lines[i];
        const std::string heard = recognise(baked / line.file, work);
        const std::string heardPlainly = sayPlainly(line.sentence, work);
        const std::vector<std::string> said = wordsOf(line.sentence);
        report +=
            fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", line.speaker, said.size(), wordErrors(said, wordsOf(heard)),
                        wordErrors(said, wordsOf(heardPlainly)), line.file, heard, heardPlainly);
    }
    bake::writeFile(partFile(results, part), report);
}

struct Tally {
    int lines = 0, words = 0, errors = 0, plainErrors = 0;

    double error() const { return double(errors) / words; }
    double plainError() const { return double(plainErrors) / words; }
};

struct Heard {
    std::string speaker, file, heard, heardPlainly;
    int words, errors, plainErrors;
};

std::vector<Heard> readParts(int parts, const fs::path& results) {
    std::vector<Heard> all;
    for (int part = 1; part <= parts; ++part) {
        std::ifstream file(partFile(results, part));
        if (!file) throw std::runtime_error("part " + std::to_string(part) + " was not heard");
        for (std::string row; std::getline(file, row);) {
            std::vector<std::string> cells;
            for (std::size_t start = 0, end = 0; end != row.npos; start = end + 1) {
                end = row.find('\t', start);
                cells.push_back(row.substr(start, end - start));
            }
            if (cells.size() != 7) throw std::runtime_error("not a heard line: " + row);
            all.push_back({cells[0], cells[4], cells[5], cells[6], std::stoi(cells[1]), std::stoi(cells[2]),
                           std::stoi(cells[3])});
        }
    }
    return all;
}

/// Prints the word error of each speaker beside the plain voice's, and fails where the baked voices are not heard.
int judge(int parts, const fs::path& sources, const fs::path& results) {
    const std::vector<Heard> heard = readParts(parts, results);
    if (heard.size() != spokenLines(sources).size()) {
        fmt::print("{} of {} lines were heard\n", heard.size(), spokenLines(sources).size());
        return 1;
    }
    std::map<std::string, Tally> bySpeaker;
    Tally all;
    for (const Heard& line : heard) {
        for (Tally* tally : {&bySpeaker[line.speaker], &all}) {
            ++tally->lines;
            tally->words += line.words;
            tally->errors += line.errors;
            tally->plainErrors += line.plainErrors;
        }
    }

    std::string table = fmt::format("{:10} {:>5} {:>5} {:>6} {:>6}\n", "speaker", "lines", "words", "baked", "plain");
    std::vector<std::string> failures;
    const auto addRow = [&](const std::string& name, const Tally& tally, double most) {
        table += fmt::format("{:10} {:5} {:5} {:6.2f} {:6.2f}\n", name, tally.lines, tally.words, tally.error(),
                             tally.plainError());
        if (tally.error() > most)
            failures.push_back(fmt::format("{} is misheard {:.2f} > {:.2f}", name, tally.error(), most));
    };
    for (const auto& [speaker, tally] : bySpeaker) addRow(speaker, tally, kMostForASpeaker);
    addRow("all", all, kMostForAll);

    std::vector<Heard> worst = heard;
    std::ranges::stable_sort(worst, std::greater{}, [](const Heard& line) { return line.errors - line.plainErrors; });
    table += "\nheard worse than the plain voice:\n";
    for (const Heard& line : worst | std::views::take(10)) {
        if (line.errors <= line.plainErrors) break;
        table +=
            fmt::format("  {} ({}): \"{}\", plainly \"{}\"\n", line.file, line.speaker, line.heard, line.heardPlainly);
    }
    bake::writeFile(results / "clarity.txt", table);
    fmt::print("word error = words put in, left out or changed / words said\n{}", table);
    for (const std::string& failure : failures) fmt::print("{}\n", failure);
    return failures.empty() ? 0 : 1;
}

}  // namespace
}  // namespace speech

int main(int argc, char** argv) {
    CLI::App options("Holds the spoken lines to being heard by a speech recogniser");
    options.require_subcommand(1);
    int part = 1, parts = 1;
    std::filesystem::path sources, baked, results;
    CLI::App* hear = options.add_subcommand("hear", "Hear one part of the lines");
    CLI::App* judge = options.add_subcommand("judge", "Judge the parts together");
    for (CLI::App* command : {hear, judge}) {
        command->add_option("--parts", parts, "The number of parts")->required();
        command->add_option("--sources", sources, "The folder of sound tables")->required();
        command->add_option("--results", results, "Where the parts are written")->required();
    }
    hear->add_option("--part", part, "The part to hear, from 1")->required();
    hear->add_option("--baked", baked, "The folder of baked sounds")->required();
    CLI11_PARSE(options, argc, argv);

    try {
        if (hear->parsed()) speech::hear(part, parts, sources, baked, results);
        return judge->parsed() ? speech::judge(parts, sources, results) : 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

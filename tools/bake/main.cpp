/*
 * Walks the source folder, turns each file into jobs according to its kind, and runs the collected
 * jobs into the output folder. A file that cannot be planned adds an error, and the next one is
 * still planned, so a single run can report several bad sources. Errors go to the error stream and
 * make the exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <set>

#include "planners.h"

namespace bake {
namespace {

void plan(const fs::path& file, const fs::path& sources, SheetLibrary& library, Jobs& jobs,
          std::vector<std::string>& voices) {
    if (file.extension() == ".svg") {
        planPictures(library.sheet(file), jobs);
        planSkeletons(library.sheet(file), jobs);
        planShapes(library.sheet(file), jobs);
    } else if (file.filename() == "sounds.txt") {
        planSounds(file, sources / "common/sounds.txt", jobs, voices);
    } else if (file.filename() == "particles.json") {
        planParticles(file, jobs);
    } else if (file.filename() == "texts.json") {
        planTexts(file, jobs);
    } else if (file.filename() == "fonts.json") {
        planFonts(file, jobs);
    } else {
        // A stray file is reported rather than passed over, so a misspelt table name does not go
        // unnoticed.
        throw std::runtime_error("not a kind of source that can be baked");
    }
}

std::vector<std::string> bakeAll(const fs::path& sources, const fs::path& icons, const fs::path& windowIcon,
                                 const fs::path& output) {
    // The set sorts the paths, so the order of planning does not hang on the order in which the
    // file system lists them.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.insert(entry);
    }

    SheetLibrary library(sources, icons);
    Jobs jobs;
    std::vector<std::string> errors, voices;
    for (const fs::path& file : files) {
        try {
            plan(file, sources, library, jobs, voices);
        } catch (const std::exception& error) {
            errors.push_back(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    // Must come after the loop, once every sound table has had its turn to add to the voices.
    planVoiceList(sources, voices, jobs);
    if (!windowIcon.empty()) planWindowIcon(windowIcon, jobs);
    // An incomplete job list must not run: runJobs removes the files of an earlier run that no job
    // in the list makes, and would take away those of the sources that failed.
    return errors.empty() ? runJobs(jobs, output) : errors;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    std::filesystem::path sources, icons, windowIcon, output;
    CLI::App options("Turns the sources of Pomvale's assets into the files that the game loads");
    options.add_option("--sources", sources, "The folder of sheets and tables")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("--icons", icons, "The icon package's icons.json")->required()->check(CLI::ExistingFile);
    options.add_option("--window-icon", windowIcon, "The program's icon, an SVG file")->check(CLI::ExistingFile);
    options.add_option("--output", output, "The folder to bring up to date")->required();
    // Returns from main by itself when the options are wrong or help is asked for.
    CLI11_PARSE(options, argc, argv);

    std::vector<std::string> errors;
    // Catches what is not tied to one source file or job, such as a failure while walking the
    // folder.
    try {
        errors = bake::bakeAll(std::filesystem::absolute(sources), icons, windowIcon, output);
    } catch (const std::exception& error) {
        errors = {error.what()};
    }
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? 0 : 1;
}

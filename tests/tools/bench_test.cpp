/*
 * Runs the bench through the shell and judges it by its exit code and by what it wrote to each
 * stream. bench() catches the streams in two files of a scratch folder and reads them back before
 * that folder goes out of scope.
 */
#include <sys/wait.h>

#include "drive/scratch_folder.h"
#include "support/game.h"

namespace pomvale {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output, errors;
};

/// The bench as a user starts it, with these arguments, on no display.
Outcome bench(const std::string& arguments) {
    const ScratchFolder scratch;
    const auto output = scratch.path() / "output", errors = scratch.path() / "errors";
    const int status = std::system(
        fmt::format("env -u DISPLAY '{}' {} >'{}' 2>'{}'", POMVALE_BENCH, arguments, output.string(), errors.string())
            .c_str());
    // An exit code of -1 stands for a command that did not end by exiting.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, textOf(output), textOf(errors)};
}

TEST(Bench, RefusesAnUnknownSceneBeforeItMeasuresAny) {
    // The unknown name comes second, so the empty output shows that the names are checked before
    // the first scene is measured.
    const Outcome run = bench("FishView Fishing");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, HasSubstr("no scene Fishing"));
    for (const std::string& name : sceneNames()) EXPECT_THAT(run.errors, HasSubstr(" " + name)) << "names the scenes";
}

TEST(Bench, SaysHowToUseItAndMeasuresNothing) {
    const Outcome run = bench("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("Usage: pomvale-bench [OPTIONS] [SCENE...]"));
    for (const std::string& name : sceneNames()) EXPECT_THAT(run.output, HasSubstr(" " + name)) << "names the scenes";
    // The help itself fills the output here, so it can't be expected empty as above.
    EXPECT_THAT(run.output, Not(HasSubstr("| scene")));
    EXPECT_EQ(run.errors, "");
}

}  // namespace
}  // namespace pomvale

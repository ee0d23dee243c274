/*
 * Starts the built programs from the shell, with a bare environment and no display, and checks
 * their exit codes, their messages and the folders that they make or clear. The fixture keeps a
 * working folder, `here`, that has to stay empty, while start() puts the caught output beside it.
 * The tests go through starts that are refused, starts with some assets missing, the version and
 * help, the clearing of folders left by killed copies, and an account without a home.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "core/application.h"
#include "desktop/folders.h"
#include "drive/scratch_folder.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output, errors;
};

/// Programs started as from a desktop's menu on a machine without a display: in a working folder of their own, with
/// nothing in their environment but the search path. Nothing that they do may be made there.
struct StartUps : testing::Test {
    // Each command begins by entering this folder, so it must exist. The data folder is only
    // named, and making it is left to the program.
    StartUps() { fs::create_directory(here); }

    /// Runs a line of the shell, whose programs see no more than this environment.
    Outcome start(const std::string& command, const std::string& input = "") const {
        // These lie outside `here`, or the test's own files would count as made by the program.
        // Each start overwrites those of the last.
        const fs::path output = scratch.path() / "output", errors = scratch.path() / "errors";
        // printf takes the input as its format, so a backslash and n in it become a line break,
        // and a percent sign or a single quote would not come through as it is. Variables written
        // before the program in `command` are set by env after it has cleared the rest. The exit
        // code is that of the last part of the pipe, the program.
        const std::string line = fmt::format("cd '{}' && printf '{}' | env -i PATH=/usr/bin:/bin {} >'{}' 2>'{}'",
                                             here.string(), input, command, output.string(), errors.string());
        const int status = std::system(line.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, textOf(output), textOf(errors)};
    }

    bool madeNothingHere() const { return fs::is_empty(here); }

    // The two paths below are built from this one, so it is declared first.
    ScratchFolder scratch;
    const fs::path here = scratch.path() / "here";
    const fs::path data = scratch.path() / "data";
};

TEST_F(StartUps, WithoutADisplayTheGameSaysSoAlone) {
    const Outcome run = start(fmt::format("'{}' --data '{}'", POMVALE_GAME, data.string()));
    EXPECT_EQ(run.exitCode, 1);
    // Compared whole, so one more message of any kind fails the test.
    EXPECT_EQ(run.errors, "error: there is no display\n");
    EXPECT_TRUE(madeNothingHere());
}

TEST_F(StartUps, ThatCannotPlayAreRefusedWithTheirReasonAndMakeNothing) {
    const fs::path empty = scratch.path() / "empty";
    fs::create_directory(empty);
    // A copied program looks for its assets beside its bin folder: from copied/bin/pomvale that is
    // copied/assets, which isn't made here.
    const fs::path alone = scratch.path() / "copied/bin/pomvale";
    fs::create_directories(alone.parent_path());
    fs::copy_file(POMVALE_GAME, alone);
    const fs::path missing = scratch.path() / "missing";
    const std::string holdsNone = "error: the folder " + empty.string() +
                                  " holds none of the game's pictures and sounds. Check the folder given to --assets, "
                                  "or start the game without it\n";
    const struct {
        std::string program, options, reason;
    } kStarts[] = {
        {POMVALE_GAME, "--assets '" + empty.string() + "'", holdsNone},
        {POMVALE_DRIVE, "--assets '" + empty.string() + "'", holdsNone},
        {POMVALE_GAME, "--assets '" + missing.string() + "'",
         "error: there is no assets folder at " + missing.string() +
             ". Check the folder given to --assets, or start the game without it\n"},
        {alone, "",
         "error: there is no assets folder at " + (scratch.path() / "copied/assets").string() +
             ". Reinstall the game, or start it with --assets and the folder of its pictures and sounds\n"},
        {POMVALE_GAME, "--data ''", "--data: needs a folder's name"},
        {POMVALE_DRIVE, "--data ''", "--data: needs a folder's name"},
        {POMVALE_GAME, "--assets ''", "--assets: needs a folder's name"},
        {POMVALE_DRIVE, "--assets ''", "--assets: needs a folder's name"},
        {POMVALE_GAME, "--datum here", "Run with --help for more information."},
        {POMVALE_DRIVE, "--datum here", "Run with --help for more information."},
    };
    for (const auto& row : kStarts) {
        const auto& [program, options, reason] = row;
        // The row's index names the folder, data-0 for the first, so what one start makes can't be
        // blamed on another.
        const fs::path folder = scratch.path() / fmt::format("data-{}", &row - kStarts);
        // Rows that try out --data itself get no second one. "--datum" does not begin with
        // "--data", so those rows do get a folder.
        const std::string saved = options.starts_with("--data") ? "" : "--data '" + folder.string() + "'";
        // The driver is handed a command that it would answer if it started, which gives the empty
        // output below its meaning.
        const Outcome run = start(fmt::format("'{}' {} {}", program, saved, options), "state\\n");
        EXPECT_NE(run.exitCode, 0) << program << " " << options;
        EXPECT_THAT(run.errors, HasSubstr(reason)) << program << " " << options;
        // The programs' own errors take one line each. Those about the options take two, the last
        // of them pointing to --help.
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), reason.starts_with("error") ? 1 : 2) << run.errors;
        EXPECT_EQ(run.output, "");
        EXPECT_FALSE(fs::exists(folder)) << program << " " << options;
        EXPECT_TRUE(madeNothingHere()) << program << " " << options;
    }
}

TEST_F(StartUps, ThatMissOnlySomeAssetsPlayAndNameWhatIsMissing) {
    const fs::path few = scratch.path() / "few";
    fs::create_directory(few);
    // One asset is enough for the folder not to count as holding none, which would refuse the
    // start.
    fs::create_symlink(fs::path(desktop::findAssetFolder({}, "pomvale")) / kSystemFont, few / kSystemFont);
    const Outcome run = start(fmt::format("'{}' --assets '{}'", POMVALE_DRIVE, few.string()), "state\\n");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Each missing asset is named twice: in an error as it is missed, and in the state that the
    // script asks for.
    for (const char* name : {"voices.txt", "splash_quorvix_landscape.png"}) {
        EXPECT_THAT(run.errors, HasSubstr(fmt::format("error: \"{}\" is not among the assets", name)));
        EXPECT_THAT(run.output, HasSubstr(fmt::format("\"{}\"", name)));
    }
}

TEST_F(StartUps, TheDriverSaysItsVersionAndHelpAsTheGameDoes) {
    for (const char* program : {POMVALE_GAME, POMVALE_DRIVE}) {
        const Outcome version = start(fmt::format("'{}' --version", program));
        EXPECT_EQ(version.exitCode, 0) << program;
        // The expression has to match the whole output, so nothing may stand before or after the
        // one line.
        EXPECT_THAT(version.output, testing::MatchesRegex("Pomvale [0-9]+\\.[0-9]+\\.[0-9]+\n")) << program;
        const Outcome help = start(fmt::format("'{}' --help", program));
        EXPECT_EQ(help.exitCode, 0) << program;
        EXPECT_THAT(help.output, HasSubstr("--version")) << program;
        EXPECT_EQ(version.errors + help.errors, "") << program;
    }
    // The pattern above would also accept two different versions.
    EXPECT_EQ(start(fmt::format("'{}' --version", POMVALE_GAME)).output,
              start(fmt::format("'{}' --version", POMVALE_DRIVE)).output);
}

// A copy that was killed leaves its folder as it was: of mode 0700, with a lock that nobody holds any more.
TEST_F(StartUps, ClearWhatKilledCopiesOfTheGameLeftAndNothingElse) {
    const fs::path runtime = scratch.path() / "runtime", temporary = scratch.path() / "temporary";
    const auto leave = [](const fs::path& folder) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
        std::ofstream(folder / "lock");
        std::ofstream(folder / "Image_Save.png") << "a picture";
        return folder;
    };
    // Both places where such folders may lie are covered, and both kinds of name.
    const fs::path killed[] = {leave(runtime / "pomvale-working-K1lled"), leave(temporary / "pomvale-working-K1lled"),
                               leave(temporary / "pomvale-store-K1lled")};
    // Each of these differs from the killed ones in one way: the first has its lock held, the
    // second has another name, though its lock is free too.
    const fs::path live = leave(temporary / "pomvale-working-L1ving"), driver = leave(temporary / "pomvale-Dr1ver");
    // A flock belongs to this opening of the file, so a program that opens the lock anew can't
    // take it until `held` is closed.
    const int held = open((live / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    const Outcome run = start(fmt::format("TMPDIR='{}' XDG_RUNTIME_DIR='{}' '{}' --data '{}'", temporary.string(),
                                          runtime.string(), POMVALE_GAME, data.string()));
    // Closed only after the run; any earlier, the live folder would look like a killed one.
    close(held);
    EXPECT_EQ(run.errors, "error: there is no display\n");
    for (const fs::path& folder : killed) EXPECT_FALSE(fs::exists(folder)) << folder;
    EXPECT_EQ(textOf(live / "Image_Save.png"), "a picture") << "a copy that still runs";
    EXPECT_EQ(textOf(driver / "Image_Save.png"), "a picture") << "a folder named as the driver's scratch folders are";
}

/// Puts a copy of the program into the folder, with the assets beside it as the build has them, so that any account may
/// start it, though it may not enter the folder that the build lies in. The assets are linked where the file system
/// lets them be, and are left as they are: the game only looks whether they are there before it looks for a display.
fs::path copyForEveryone(const fs::path& program, const fs::path& folder) {
    // All permissions, 0777, without the write bits of group and others, 0022, leave 0755.
    constexpr auto kOpen = fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write);
    const fs::path copy = folder / "bin" / program.filename(), assets = folder / "assets";
    fs::create_directories(copy.parent_path());
    fs::copy_file(program, copy);
    // Two steps up from the program, past its bin folder, lies the folder that holds the assets.
    const fs::path built = program.parent_path().parent_path() / "assets";
    std::error_code unlinkable;
    fs::copy(built, assets, fs::copy_options::recursive | fs::copy_options::create_hard_links, unlinkable);
    // Hard links can't cross file systems, for one. The failed try may have left some files
    // behind, and a plain copy stops at a file that already exists, so the folder is cleared
    // first.
    if (unlinkable) {
        fs::remove_all(assets);
        fs::copy(built, assets, fs::copy_options::recursive);
    }
    for (const fs::path& made : {folder, folder / "bin", copy, assets}) fs::permissions(made, kOpen);
    // Only folders are changed, since they are newly made. A linked file shares its permissions
    // with the build's own, which would change along with it.
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.is_directory()) fs::permissions(entry.path(), kOpen);
    return copy;
}

// An account without a home, such as the one that services run as, is given one that does not exist.
TEST_F(StartUps, WithoutAHomeTheGameMakesNothingWhereItWasStarted) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can become an account without a home";
    // The other account must be able to enter this folder, and to write in `here`: only then does
    // an empty `here` show that the game made nothing, not that it was kept from it.
    fs::permissions(scratch.path(), fs::perms::all);
    fs::permissions(here, fs::perms::all);
    const fs::path program = copyForEveryone(POMVALE_GAME, scratch.path() / "for everyone");
    // No --data is given, and the cleared environment names no home, so the game has to cope with
    // the account's own entry.
    const Outcome run =
        start(fmt::format("setpriv --reuid=nobody --regid=nogroup --clear-groups '{}'", program.string()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, "error: there is no display\n");
    EXPECT_TRUE(madeNothingHere());
}

}  // namespace
}  // namespace pomvale

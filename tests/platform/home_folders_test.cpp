/*
 * Checks where the game keeps its files when the environment does not say, and that it can still
 * be played when there is nowhere to keep them. The fixture clears the variables that name the
 * folders, so the lookup falls back on the account's entry in the password database, then on
 * nothing at all. The last test carries the empty folder on into the lock and the store.
 */
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/saved_game.h"
#include "desktop/folders.h"
#include "drive/scratch_folder.h"
#include "engine/store.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// As where the game is started by something that gives it no HOME.
struct WithoutHome : testing::Test {
    // The XDG variables go along with HOME, as each could name a folder by itself and hide the
    // fallback. Nothing puts them back, so they stay unset for later tests in the process.
    WithoutHome() {
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"})
            unsetenv(variable);
    }
};

TEST_F(WithoutHome, TheFoldersAreInTheAccountsHome) {
    const passwd* account = getpwuid(geteuid());
    ASSERT_TRUE(account && fs::is_directory(account->pw_dir)) << "the account has a home";
    // Copied at once, because a later lookup in the password database may overwrite the record
    // that getpwuid returned.
    const fs::path home = account->pw_dir;
    EXPECT_EQ(desktop::dataFolder("pomvale"), home / ".local/share/pomvale");
    // That file may name another folder for pictures, so the default is checked only where it is
    // absent.
    if (!fs::exists(home / ".config/user-dirs.dirs")) {
        EXPECT_EQ(desktop::picturesFolder(), home / "Pictures");
    }
}

// The password database is read at every start and every save; only where HOME does not name the home is it needed.
TEST_F(WithoutHome, TheAccountIsAskedForItsHomeOnlyWhereHomeIsNotSet) {
    int asked = 0;
    const auto account = [&asked] {
        ++asked;
        return fs::path("/the/account's");
    };
    setenv("HOME", "/the/player's", 1);
    EXPECT_EQ(desktop::homeFolder(account), "/the/player's");
    EXPECT_EQ(asked, 0) << "where HOME is set";
    // A relative HOME is treated like none. It and the unset one ask the account once each, which
    // makes the 2 below.
    setenv("HOME", "relative", 1);
    EXPECT_EQ(desktop::homeFolder(account), "/the/account's");
    unsetenv("HOME");
    EXPECT_EQ(desktop::homeFolder(account), "/the/account's");
    EXPECT_EQ(asked, 2);
}

TEST_F(WithoutHome, AnAccountWhoseHomeIsMissingHasNoFolders) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can become an account without a home";
    const passwd* nobody = getpwnam("nobody");
    if (!nobody || fs::exists(nobody->pw_dir)) GTEST_SKIP() << "there is no account without a home";
    // A process that gives up root cannot take it back, so a child does it. It leaves by _exit,
    // which skips the exit handlers and buffered output copied from the test program.
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, since after setuid the process may no longer change it.
        // Status 2 means that the account could not be taken on, 1 that a folder was found.
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(2);
        _exit(desktop::dataFolder("pomvale").empty() && desktop::picturesFolder().empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(SavedGames, WithoutAFolderArePlayedFromMemoryWithOneLineAndMakeNothing) {
    const ScratchFolder scratch;
    const fs::path before = fs::current_path();
    // Joined to an empty folder, a name could come out relative or at the root. Working in an
    // empty scratch folder exposes the first, and the check of "/lock" and "/store.db" the second,
    // unless they were there before.
    fs::current_path(scratch.path());
    const bool rootHeldThem = fs::exists("/lock") || fs::exists("/store.db");
    testing::internal::CaptureStderr();
    {
        const SavedGameLock lock("");
        EXPECT_THAT(lock.refusal(), HasSubstr("no home folder"));
        const Files folders("", "");
        Store store(folders.writablePath("store.db"), lock.refusal());
        // Two saves, yet the refusal is expected in stderr only once, and the later value is still
        // read back.
        store.save("StarIndex", 7);
        store.save("StarIndex", 10);
        EXPECT_EQ(store.getInt("StarIndex"), 10);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // The old working folder is restored before the scratch folder is destroyed at the end of the
    // test.
    fs::current_path(before);
    EXPECT_EQ(said, "error: the game cannot be saved: there is no home folder to keep it in\n");
    EXPECT_TRUE(fs::is_empty(scratch.path()));
    if (!rootHeldThem) {
        EXPECT_FALSE(fs::exists("/lock") || fs::exists("/store.db"));
    }
}

}  // namespace
}  // namespace pomvale

/*
 * Checks who may remove a private folder, and what happens when none can be made. Forked copies of
 * the program leave real folders behind when killed, and hand-made lookalikes stand beside them,
 * so that one cleanup call must tell them apart. The last test takes away write permission and
 * follows two picture actions through the game to the messages shown to the player. The
 * environment variables choose where folders go, so each test sets them before the folders they
 * govern are made.
 */
#include "engine/private_folder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "core/host_bridge.h"
#include "core/store_keys.h"
#include "desktop/desktop_host.h"
#include "drive/players/dressup_player.h"
#include "drive/players/home_player.h"
#include "engine/isolated_names.h"
#include "support/permissions.h"
#include "support/stage.h"
#include "support/variable.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;
using Kind = PrivateFolder::Kind;

/// A copy of this program in a process of its own: it makes a working folder with a picture in it, and a folder for a
/// copy of the store, and keeps them until it is killed.
class Copy {
public:
    Copy() {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("no pipe");
        // Output still buffered here would otherwise be duplicated into the child.
        std::fflush(stdout);
        process_ = fork();
        if (process_ == 0) {
            close(channel[0]);
            const PrivateFolder working(privatePlaces(), Kind::WorkingFiles),
                copy({temporaryFolder()}, Kind::StoreCopy);
            // The picture is complete before the paths are sent, so a parent that has read them
            // can count on it.
            std::ofstream(working.path() + "/picture.png") << "a picture";
            const std::string paths = working.path() + "\n" + copy.path() + "\n";
            if (write(channel[1], paths.data(), paths.size()) != ssize_t(paths.size())) _exit(1);
            close(channel[1]);
            while (true) pause();
        }
        // Reading ends only when every write end is closed, so the parent must give up its own or
        // it would wait forever on the paused child.
        close(channel[1]);
        std::string paths(4096, '\0');
        std::size_t length = 0;
        // A read may return only part of the text, so the pieces are gathered until the pipe ends
        // or the buffer is full.
        for (ssize_t count; (count = read(channel[0], paths.data() + length, paths.size() - length)) > 0;)
            length += count;
        close(channel[0]);
        std::istringstream lines(paths.substr(0, length));
        for (std::string line; std::getline(lines, line);) folders.emplace_back(line);
    }
    Copy(const Copy&) = delete;
    ~Copy() { kill(); }

    void kill() {
        // A failed fork leaves -1 here, and signalling process -1 would reach every process this
        // one may signal. The same test makes a second call, such as the destructor's, do nothing.
        if (process_ <= 0) return;
        ::kill(process_, SIGKILL);
        // Waiting makes sure the process is gone, with its files closed, before a test looks at
        // what it left.
        waitpid(process_, nullptr, 0);
        process_ = -1;
    }

    std::vector<fs::path> folders;  ///< The working folder, then the store's.

private:
    pid_t process_ = -1;
};

/// A name that PrivateFolder could give, or one that only looks like it.
std::string nameOf(std::string_view kind, std::string_view unique) {
    return fmt::format("{}-{}{}", program_invocation_short_name, kind, unique);
}

/// A folder as a copy leaves it: a lock, and a picture, where `locks`.
fs::path leave(const fs::path& folder, bool locks = true) {
    fs::create_directory(folder);
    // Set explicitly, since the mode given at creation depends on the umask.
    fs::permissions(folder, fs::perms::owner_all);
    if (locks) std::ofstream(folder / "lock");
    std::ofstream(folder / "picture.png") << "a picture";
    return folder;
}

TEST(LeftoverFolders, OfCopiesThatWereKilledAreRemovedAndNothingElse) {
    const ScratchFolder runtime, temporary, elsewhere;
    const Variable runtimeFolder("XDG_RUNTIME_DIR", runtime.path());
    const Variable temporaryFolder("TMPDIR", temporary.path());
    // Both copies inherit the variables set above, so these must come first. Being declared last,
    // the live copy is also killed before the scratch folders are destroyed.
    Copy killed, live;
    killed.kill();
    // Stops the test before the indexing below if the copy could not start or report both paths.
    ASSERT_EQ(killed.folders.size(), 2);
    EXPECT_EQ(killed.folders[0].parent_path(), runtime.path());
    EXPECT_EQ(killed.folders[1].parent_path(), temporary.path());
    ASSERT_TRUE(fs::exists(killed.folders[0] / "picture.png"));

    const fs::path place = temporary.path();
    struct Case {
        const char* what;
        fs::path folder;
    };
    // Each entry differs from a true leftover in one respect. The longer name, for instance, ends
    // in seven characters where the others have six. Two entries are changed by index below, so a
    // new one belongs at the end.
    std::vector<Case> kept{{"a live copy's working folder", live.folders.at(0)},
                           {"a live copy's folder for the store", live.folders.at(1)},
                           {"one without a lock", leave(place / nameOf("working-", "NoLock"), false)},
                           {"one that others may enter", leave(place / nameOf("working-", "Opened"))},
                           {"one of another name", leave(place / nameOf("", "Drive1"))},
                           {"one of a longer name", leave(place / nameOf("working-", "Longer1"))},
                           {"one whose lock is a link", leave(place / nameOf("store-", "Linked"), false)}};
    fs::permissions(kept[3].folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // The link leads to an ordinary lock file that nobody holds, so only looking at the link
    // itself shows the difference.
    fs::create_symlink(elsewhere.path() / "lock", kept[6].folder / "lock");
    std::ofstream(elsewhere.path() / "lock");
    // The target has all the marks of a leftover, but the entry in the temporary folder is merely
    // a link to it. Neither may go.
    fs::create_directory_symlink(leave(elsewhere.path() / "left"), place / nameOf("working-", "Linkto"));
    kept.push_back({"a link to a leftover", place / nameOf("working-", "Linkto")});
    // Giving files to another user takes root's rights, so this case is added only then.
    if (geteuid() == 0) {
        const fs::path others = leave(place / nameOf("working-", "Others"));
        for (const fs::path& file : {others, others / "lock", others / "picture.png"})
            chown(file.c_str(), 65534, 65534);
        kept.push_back({"another user's", others});
    }

    removeLeftoverFolders();
    // Looks at the entry itself without following links, so even a dangling link would count as
    // still there.
    for (const fs::path& folder : killed.folders) EXPECT_FALSE(fs::exists(fs::symlink_status(folder))) << folder;
    for (const auto& [what, folder] : kept) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder))) << what;
        // The live copy's store folder never had a picture.
        if (fs::exists(folder / "picture.png")) {
            EXPECT_EQ(textOf(folder / "picture.png"), "a picture") << what;
        }
    }
    EXPECT_TRUE(fs::exists(live.folders[0] / "picture.png"));
    EXPECT_TRUE(fs::exists(elsewhere.path() / "left/picture.png"));
    EXPECT_TRUE(fs::exists(elsewhere.path() / "lock"));
}

TEST(LeftoverFolders, AreLeftAloneWhileTheirCopyLives) {
    const ScratchFolder temporary;
    const Variable runtimeFolder("XDG_RUNTIME_DIR", std::nullopt);
    const Variable temporaryFolder("TMPDIR", temporary.path());
    // The optional lets the test end the folder's life at a chosen moment and then see that it
    // removes itself.
    std::optional<PrivateFolder> folder(std::in_place, privatePlaces(), Kind::WorkingFiles);
    const fs::path path = folder->path();
    ASSERT_EQ(path.parent_path(), temporary.path());
    removeLeftoverFolders();
    EXPECT_TRUE(fs::is_directory(path)) << "in the copy that made it";
    folder.reset();
    EXPECT_TRUE(fs::is_empty(temporary.path()));
}

// In a shared temporary folder another account can make the folder that the game's would have been, with a link in it
// at the picture's name to a file of the player's, and wait.
TEST(WorkingFiles, WithoutAFolderOfTheirOwnAreWrittenNowhereAndThePlayerIsToldWhy) {
    const ScratchFolder data, home, temporary;
    {
        Game earlier({.dataFolder = data.path()});
        store().save(keys::kStars, 7);
    }
    // The files come first, then the folder, which loses write permission so that nothing new can
    // be made in it. The saved value stays readable.
    for (const auto& file : fs::directory_iterator(data.path())) fs::permissions(file.path(), fs::perms::owner_read);
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path notes = home.path() / "notes.txt";
    std::ofstream(notes) << "my notes";
    // The planted folders bear the name pattern with its X's unfilled, with and without the kind.
    // They must be made before the temporary folder becomes read-only, which would prevent it.
    for (const char* kind : {"", "working-"}) {
        const fs::path planted = temporary.path() / nameOf(kind, "XXXXXX");
        fs::create_directory(planted);
        fs::permissions(planted, fs::perms::all);
        fs::create_symlink(notes, planted / kPhotoFile);
    }
    const auto readable =
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(temporary.path(), readable);
    // Without a runtime folder, the unwritable temporary folder is the place left to try.
    const Variable runtimeFolder("XDG_RUNTIME_DIR", std::nullopt);
    const Variable picturesFolder("XDG_PICTURES_DIR", home.path() / "Pictures");
    fs::create_directory(home.path() / "bin");
    const Variable programs("PATH", home.path() / "bin");  // No opener, so none is started.

    inChildBoundByPermissions([&] {
        std::vector<std::string> told;
        // Keeps each message's text and drops its title, so the order and wording can be compared
        // below.
        const desktop::DesktopHost host("Pomvale",
                                        [&](const std::string&, const std::string& text) { told.push_back(text); });
        Game game({.dataFolder = data.path(), .draws = true, .recordsHost = false});
        const Variable temporaryFolder("TMPDIR", temporary.path());  // Once the driver has its own.
        home_player::openHomeScreen(game);
        game.tap(game.find("Mainshare.png"));
        game.wait(1);
        jumpToGame(game, kDressUpGame);
        dressup_player::waitForWardrobe(game);
        dressup_player::takePhoto(game);
        game.wait(1);
        // Both messages end in the same reason, which names the folder that was tried and the
        // system's error.
        const std::string why =
            fmt::format("as no folder of the game's own could be made for it in {} (Permission denied).",
                        engine::isolatedPath(temporary.path()));
        EXPECT_THAT(told,
                    ElementsAre("The picture could not be saved, " + why, "The photo could not be taken, " + why));
        // With no folder to work in, the path is empty rather than a guess at a shared place.
        EXPECT_EQ(files().workingPath(kPhotoFile), "");
        EXPECT_EQ(store().getInt(keys::kStars), 7);
    });

    EXPECT_TRUE(textOf(notes) == "my notes") << "the player's file was written through the link";
    EXPECT_FALSE(fs::exists(home.path() / "Pictures"));
    // Entries cannot be deleted from a folder without write permission, so both get it back before
    // the scratch folders end.
    fs::permissions(temporary.path(), fs::perms::owner_all);
    fs::permissions(data.path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace pomvale

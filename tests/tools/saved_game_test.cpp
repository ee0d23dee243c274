#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <nlohmann/json.hpp>

#include "core/store_keys.h"
#include "drive/scratch_folder.h"
#include "support/game.h"
#include "support/permissions.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Whether a driver can be started that file permissions bind.
bool permissionsCanBind() {
    const pid_t child = fork();
    if (child == 0) _exit(giveUpRootPowers() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

enum class Powers { Own, BoundByPermissions };

/// A driver of its own, on a saved game, that takes its commands as they are sent.
class DriveProcess {
public:
    DriveProcess(const fs::path& data, const fs::path& errors, Powers powers = Powers::Own) {
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            if (powers == Powers::BoundByPermissions && !giveUpRootPowers()) _exit(126);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            execl(POMVALE_DRIVE, POMVALE_DRIVE, "--data", data.c_str(), nullptr);
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        input_ = input[1];
        output_ = output[0];
    }
    DriveProcess(const DriveProcess&) = delete;
    ~DriveProcess() {
        if (pid_ > 0) kill();
        close(output_);
    }

    void send(std::string_view lines) {
        if (write(input_, lines.data(), lines.size()) != ssize_t(lines.size())) ADD_FAILURE() << "the driver has gone";
    }

    /// The driver's next line of output; empty if it ends first, or takes more than a minute.
    std::string readLine() {
        for (std::size_t end; (end = read_.find('\n')) == std::string::npos;) {
            pollfd ready{.fd = output_, .events = POLLIN};
            char buffer[65536];
            const ssize_t count = poll(&ready, 1, 60'000) == 1 ? read(output_, buffer, sizeof buffer) : 0;
            if (count <= 0) return std::exchange(read_, {});
            read_.append(buffer, std::size_t(count));
        }
        const std::size_t end = read_.find('\n');
        std::string line = read_.substr(0, end);
        read_.erase(0, end + 1);
        return line;
    }

    nlohmann::json state() {
        send("state\n");
        const std::string line = readLine();
        return line.empty() ? nlohmann::json() : nlohmann::json::parse(line);
    }

    int storedStars() {
        nlohmann::json now = state();
        return now.is_null() ? -1 : now["store"].value("StarIndex", -1);
    }

    /// Ends its input, and returns its exit code once it has ended.
    int finish() {
        close(std::exchange(input_, -1));
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        finish();
    }

private:
    pid_t pid_ = 0;
    int input_ = -1, output_ = -1;
    std::string read_;
};

/// Every file of a folder, with a digest of its content.
std::map<fs::path, std::size_t> digestOf(const fs::path& folder) {
    std::map<fs::path, std::size_t> files;
    for (const auto& file : fs::directory_iterator(folder))
        files[file.path().filename()] = std::hash<std::string>()(textOf(file.path()));
    return files;
}

/// Wins a game on a saved game that can't be saved: the stars count in memory, and the driver says once why they aren't
/// saved.
void expectWonFromMemory(DriveProcess& game, const fs::path& errors) {
    game.send("open game 1\nplay\nwait 3\n");
    EXPECT_EQ(game.storedStars(), 10);
    EXPECT_EQ(game.finish(), 0);
    const std::string messages = textOf(errors);
    EXPECT_THAT(messages, HasSubstr("cannot be saved"));
    EXPECT_EQ(std::ranges::count(messages, '\n'), 1) << messages;
}

/// Two copies of the game on one saved game would each keep the balance in memory, and the last to write would win.
struct SecondCopies : testing::Test {
    SecondCopies() {
        first.send("store StarIndex 10\nopen game 1\nplay\nwait 3\n");
        EXPECT_EQ(first.storedStars(), 13);
    }

    ScratchFolder scratch;
    fs::path data = scratch.path() / "saved", errors = scratch.path() / "errors";
    DriveProcess first{data, scratch.path() / "first errors"};
};

TEST_F(SecondCopies, AreRefusedAndTouchNothing) {
    const auto before = digestOf(data);
    DriveProcess second(data, errors);
    second.send("open game 2\nplay\nwait 3\nstate\n");
    EXPECT_TRUE(second.readLine().empty()) << "the second copy played";
    EXPECT_NE(second.finish(), 0);
    EXPECT_THAT(textOf(errors), HasSubstr("Pomvale is already running with this saved game"));
    EXPECT_EQ(digestOf(data), before);
    EXPECT_EQ(first.storedStars(), 13);

    DriveProcess elsewhere(scratch.path() / "another", errors);
    EXPECT_EQ(elsewhere.storedStars(), 0) << "a copy on another saved game runs beside the first";
}

TEST_F(SecondCopies, StartAtOnceWhenTheFirstIsKilled) {
    first.kill();
    DriveProcess next(data, errors);
    next.send("open game 2\nplay\nwait 3\n");
    EXPECT_EQ(next.storedStars(), 16);
    EXPECT_EQ(next.finish(), 0);
}

TEST(SavedGames, ThatCannotBeLockedArePlayedFromMemoryWithOneLine) {
    const ScratchFolder data;
    {
        const Game earlier({.dataFolder = data.path()});
        store().save(keys::kStars, 7);
    }
    fs::remove(data.path() / "lock");
    fs::create_directory(data.path() / "lock");  // Where the lock's file would be.
    testing::internal::CaptureStderr();
    {
        Game game({.dataFolder = data.path()});
        game.begin(kFloorGame);
        play(game);
        game.expectWin();
        EXPECT_EQ(game.balance(), 10);
    }
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_THAT(messages, HasSubstr("cannot be saved"));
    EXPECT_EQ(std::ranges::count(messages, '\n'), 1) << messages;
    EXPECT_EQ(Store(data.path() / "store.db").getInt(keys::kStars), 7);
}

/// The lock is opened as it is found, and a folder whose "lock" is anything but a plain file is one that can't be
/// locked.
TEST(SavedGames, WhoseLockIsNoPlainFileArePlayedFromMemoryAtOnce) {
    const ScratchFolder scratch;
    const fs::path data = scratch.path() / "saved", outside = scratch.path() / "outside";
    const auto playOn = [&](const char* kind, const std::function<void()>& makeLock) {
        SCOPED_TRACE(kind);
        const fs::path errors = scratch.path() / "errors";
        fs::remove_all(data);
        DriveProcess earlier(data, errors);
        earlier.send(fmt::format("store {} 7\n", keys::kStars));
        ASSERT_EQ(earlier.finish(), 0);
        fs::remove(data / "lock");
        makeLock();
        const auto lock = fs::symlink_status(data / "lock").type();

        DriveProcess game(data, errors);
        ASSERT_EQ(game.storedStars(), 7) << "the driver waits on its lock";  // It is killed as it goes.
        expectWonFromMemory(game, errors);
        EXPECT_EQ(Store(data / "store.db").getInt(keys::kStars), 7);
        EXPECT_EQ(fs::symlink_status(data / "lock").type(), lock);
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside))) << "a file was made outside the folder";
    };
    playOn("a named pipe", [&] { ASSERT_EQ(mkfifo((data / "lock").c_str(), 0644), 0); });
    playOn("a link to a missing file", [&] { fs::create_symlink(outside, data / "lock"); });
}

/// A kiosk or school account with a read-only home, or a disk mounted read-only: the saved game is shown as it is, and
/// played on in memory.
TEST(SavedGames, ThatCannotBeWrittenAreReadAndLeftAsTheyAre) {
    if (!permissionsCanBind()) GTEST_SKIP() << "this root can't let go of its power over file permissions";
    struct Case {
        const char* name;
        bool killed;        ///< The last copy was killed, and what it saved is still in the log beside the file.
        bool withoutIndex;  ///< The index of that log, which SQLite keeps beside it, was not copied with it.
        bool withoutLock;
    };
    for (const auto& [name, killed, withoutIndex, withoutLock] :
         {Case{"closed", false, false, false}, Case{"killed", true, false, false},
          Case{"killed, without the index of its log", true, true, false},
          Case{"closed, without its lock", false, false, true}}) {
        SCOPED_TRACE(name);
        const ScratchFolder scratch;
        const fs::path data = scratch.path() / "saved", errors = scratch.path() / "errors";
        {
            DriveProcess earlier(data, errors);  // Progress that the last copy went beyond.
            earlier.send(fmt::format("store {} 4\n", keys::kStars));
            ASSERT_EQ(earlier.finish(), 0);
        }
        {
            DriveProcess last(data, errors);
            last.send(fmt::format("store {} 7\nstore {} 1\n", keys::kStars, keys::decoration(1, 1)));
            ASSERT_EQ(last.storedStars(), 7);
            if (killed) last.kill();
            else last.finish();
        }
        ASSERT_EQ(fs::exists(data / "store.db-wal"), killed);
        if (withoutIndex) fs::remove(data / "store.db-shm");
        if (withoutLock) fs::remove(data / "lock");
        for (const auto& file : fs::directory_iterator(data)) fs::permissions(file, fs::perms(0444));
        fs::permissions(data, fs::perms(0555));
        const auto before = digestOf(data);

        DriveProcess game(data, errors, Powers::BoundByPermissions);
        game.send("open room 1\n");
        nlohmann::json room = game.state();
        EXPECT_FALSE(room.is_null()) << textOf(errors);
        EXPECT_EQ(room["store"].value(keys::kStars, 0), 7);
        const auto shown = [&](const nlohmann::json& node) {
            return node.value("name", "") == "MainView_Object1_new.png" && node.value("visible", false);
        };
        EXPECT_TRUE(std::ranges::any_of(room["nodes"], shown)) << "the decoration is missing from its room";
        expectWonFromMemory(game, errors);
        EXPECT_EQ(digestOf(data), before);
        fs::permissions(data, fs::perms(0755));
    }
}

}  // namespace
}  // namespace pomvale

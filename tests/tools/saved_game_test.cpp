#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/store_keys.h"
#include "drive/scratch_folder.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A driver of its own, on a saved game, that takes its commands as they are sent.
class DriveProcess {
public:
    DriveProcess(const fs::path& data, const fs::path& errors) {
        int input[2], output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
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

    int storedStars() {
        send("state\n");
        const std::string line = readLine();
        return line.empty() ? -1 : nlohmann::json::parse(line)["store"].value("StarIndex", -1);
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

std::string textOf(const fs::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

/// Every file of a folder, with a digest of its content.
std::map<fs::path, std::size_t> digestOf(const fs::path& folder) {
    std::map<fs::path, std::size_t> files;
    for (const auto& file : fs::directory_iterator(folder))
        files[file.path().filename()] = std::hash<std::string>()(textOf(file.path()));
    return files;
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

}  // namespace
}  // namespace pomvale

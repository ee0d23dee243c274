#include "desktop/desktop_host.h"

#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/host_bridge.h"
#include "core/store_keys.h"
#include "desktop/signals.h"
#include "drive/players/dressup_player.h"
#include "drive/players/home_player.h"
#include "engine/isolated_names.h"
#include "support/child.h"
#include "support/permissions.h"
#include "support/stage.h"
#include "support/variable.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Told {
    std::string title, text;
    std::thread::id thread;

    friend void PrintTo(const Told& told, std::ostream* out) { *out << told.title << ": " << told.text; }
};

/// A desktop host whose messages are kept, over a stage whose data folder holds a picture to save.
struct PictureDesk {
    explicit PictureDesk(std::chrono::milliseconds timeToShow = desktop::DesktopHost::kTimeToShow)
        : host(
              "Pomvale",
              [this](const std::string& title, const std::string& text) {
                  told.push_back({title, text, std::this_thread::get_id()});
              },
              timeToShow) {
        std::ofstream(files().workingPath("photo.png")) << "a picture";
    }

    /// Steps the engine in real time until something is told, for at most `seconds`.
    void stepUntilTold(float seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (told.empty() && std::chrono::steady_clock::now() < end) {
            stage.engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    Stage stage;
    std::vector<Told> told;
    desktop::DesktopHost host;
};

/// A folder of programs that stand in for the desktop's opener. The opener notes what it was given to open, then does
/// what it is told.
class Openers {
public:
    Openers() { fs::create_directory(bin()); }

    /// One that waits while a file "hold" is beside it, and exits with its status.
    void install(int status) const {
        installDoing(
            fmt::format("for wait in $(/usr/bin/seq 1500); do [ -e '{}' ] || break; /bin/sleep 0.02; done\n"
                        "exit {}\n",
                        hold().string(), status));
    }
    /// One that does these lines of the shell, after noting its process.
    void installDoing(const std::string& lines) const {
        installProgram(
            fmt::format("#!/bin/sh\n"
                        "echo $$ > '{0}/process'\n"
                        "printf '%s\\n' \"$1\" >> '{0}/opened'\n"
                        "{1}",
                        folder_.path().string(), lines));
    }
    /// One that is this program, which notes its process in the file "process" itself.
    void installProgram(const std::string& text) const {
        const fs::path opener = bin() / "xdg-open";
        std::ofstream(opener) << text;
        fs::permissions(opener, fs::perms::owner_all);
    }
    /// Only these programs can be found, while this lives.
    void useAlone() { path_.emplace("PATH", bin()); }

    fs::path bin() const { return folder_.path() / "bin"; }
    fs::path hold() const { return folder_.path() / "hold"; }
    fs::path file(const char* name) const { return folder_.path() / name; }
    std::string opened() const {
        return fs::exists(folder_.path() / "opened") ? textOf(folder_.path() / "opened") : "";
    }
    /// Whether the opener was started and has ended, and been waited for. Its note of its process may be made and not
    /// yet written.
    bool ended() const {
        const fs::path process = folder_.path() / "process";
        const std::string number = fs::exists(process) ? textOf(process) : "";
        return !number.empty() && kill(std::stoi(number), 0) != 0 && errno == ESRCH;
    }

private:
    ScratchFolder folder_;
    std::optional<Variable> path_;
};

std::vector<fs::path> contentsOf(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

TEST(DesktopHost, SaysWhyAPictureCouldNotBeSavedAndOpensNothing) {
    struct Case {
        const char* name;
        /// Makes the pictures folder, or what stands in its way, in a home; returns the folder's name.
        fs::path (*make)(const fs::path& home);
        bool needsPermissions;
        const char* reason;
    };
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const auto& [name, make, needsPermissions, reason] : {
             Case{"a plain file",
                  [](const fs::path& home) {
                      std::ofstream(home / "Pictures") << "not a folder";
                      return home / "Pictures";
                  },
                  false, "Not a directory"},
             Case{"a folder under a plain file",
                  [](const fs::path& home) {
                      std::ofstream(home / "Pictures") << "not a folder";
                      return home / "Pictures" / "Mine";
                  },
                  false, "Not a directory"},
             Case{"a read-only folder",
                  [](const fs::path& home) {
                      fs::create_directory(home / "Pictures");
                      fs::permissions(home / "Pictures", kReadOnly);
                      return home / "Pictures";
                  },
                  true, "Permission denied"},
             Case{"a missing folder under a read-only one",
                  [](const fs::path& home) {
                      fs::permissions(home, kReadOnly);
                      return home / "Pictures";
                  },
                  true, "Permission denied"},
         }) {
        const ScratchFolder home;
        const auto expectTold = [&] {
            const fs::path pictures = make(home.path());
            const Variable picturesFolder("XDG_PICTURES_DIR", pictures);
            Openers openers;
            openers.install(0);
            openers.useAlone();
            PictureDesk desk;
            desk.host.SaveImageToGallery("photo.png");
            desk.host.SaveImageAndroidJNI("photo.png");
            desk.stepUntilTold(0.2f);

            ASSERT_EQ(desk.told.size(), 2) << name;
            for (const Told& told : desk.told) {
                EXPECT_EQ(told.title, "Pomvale");
                EXPECT_EQ(told.text, fmt::format("The picture could not be saved in {}: {}.",
                                                 engine::isolatedPath(pictures), reason))
                    << name;
            }
            EXPECT_EQ(openers.opened(), "") << name;
            EXPECT_FALSE(fs::exists(pictures / "Pomvale-1.png")) << name;
        };
        if (needsPermissions) inChildBoundByPermissions(expectTold);
        else expectTold();
        fs::permissions(home.path(), fs::perms::owner_all);
        if (fs::is_directory(home.path() / "Pictures")) fs::permissions(home.path() / "Pictures", fs::perms::owner_all);
    }
}

TEST(DesktopHost, SaysWhereASharedPictureIsWhenItCannotBeOpened) {
    struct Case {
        const char* name;
        std::optional<int> openerStatus;
        const char* reason;  ///< Empty where it opens.
    };
    for (const auto& [name, openerStatus, reason] : {
             Case{"an opener that opens", 0, ""},
             Case{"an opener that fails", 1, "xdg-open failed with exit status 1"},
             Case{"an opener with nothing to open it", 3, "xdg-open found no program to open it"},
             Case{"no opener", std::nullopt, "xdg-open, the program that opens files on the desktop, is missing"},
         }) {
        const ScratchFolder home;
        const Variable picturesFolder("XDG_PICTURES_DIR", home.path() / "Pictures");
        Openers openers;
        if (openerStatus) openers.install(*openerStatus);
        openers.useAlone();
        PictureDesk desk;
        desk.host.SaveImageAndroidJNI("photo.png");
        desk.stepUntilTold(*reason ? 30 : 1);

        const fs::path saved = home.path() / "Pictures" / "Pomvale-1.png";
        EXPECT_EQ(textOf(saved), "a picture") << name;
        EXPECT_EQ(openers.opened(), openerStatus ? saved.string() + "\n" : "") << name;
        if (!*reason) {
            EXPECT_THAT(desk.told, IsEmpty()) << name;
            continue;
        }
        ASSERT_EQ(desk.told.size(), 1) << name;
        EXPECT_EQ(desk.told[0].text, fmt::format("The picture is saved as {}, but it could not be opened: {}.",
                                                 engine::isolatedPath(saved), reason));
        EXPECT_EQ(desk.told[0].thread, std::this_thread::get_id()) << "told on the game's thread";
    }
}

TEST(DesktopHost, NeverWaitsForTheOpener) {
    const ScratchFolder home;
    const Variable picturesFolder("XDG_PICTURES_DIR", home.path());
    Openers openers;
    openers.install(1);
    openers.useAlone();
    std::ofstream(openers.hold()) << "";
    PictureDesk desk;

    desk.host.SaveImageAndroidJNI("photo.png");
    for (int second = 0; second < 30 && openers.opened().empty(); ++second) desk.stepUntilTold(1);
    ASSERT_NE(openers.opened(), "") << "the opener to be started";
    desk.stepUntilTold(0.3f);
    EXPECT_THAT(desk.told, IsEmpty()) << "while the opener still runs";

    fs::remove(openers.hold());
    desk.stepUntilTold(30);
    ASSERT_EQ(desk.told.size(), 1);
    EXPECT_THAT(desk.told[0].text, HasSubstr("could not be opened: xdg-open failed with exit status 1"));
}

// Where the opener waits for its viewer, it ends when the viewer does: badly, if the viewer was killed.
TEST(DesktopHost, TellsOnlyOfAnOpenerThatFailedToShowThePicture) {
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        milliseconds timeToShow;
        const char* opener;  ///< What it does after noting what it opens.
        const char* reason;  ///< Empty where nothing is told.
    };
    for (const auto& [name, timeToShow, opener, reason] : {
             Case{"one that fails at once", desktop::DesktopHost::kTimeToShow, "exit 4\n",
                  "xdg-open failed with exit status 4"},
             Case{"one that is killed at once", desktop::DesktopHost::kTimeToShow, "kill -KILL $$\n",
                  "xdg-open was stopped by signal 9"},
             Case{"one that fails after its time", milliseconds(200), "/bin/sleep 0.6\nexit 4\n", ""},
             Case{"one that is killed after its time", milliseconds(200), "/bin/sleep 0.6\nkill -KILL $$\n", ""},
         }) {
        const ScratchFolder home;
        const Variable picturesFolder("XDG_PICTURES_DIR", home.path());
        Openers openers;
        openers.installDoing(opener);
        openers.useAlone();
        PictureDesk desk(timeToShow);

        testing::internal::CaptureStderr();
        desk.host.SaveImageAndroidJNI("photo.png");
        for (int wait = 0; wait < 3000 && !openers.ended(); ++wait) desk.stepUntilTold(0.01f);
        desk.stepUntilTold(0.2f);
        const std::string logged = testing::internal::GetCapturedStderr();

        const fs::path saved = home.path() / "Pomvale-1.png";
        ASSERT_TRUE(openers.ended()) << name;
        EXPECT_EQ(openers.opened(), saved.string() + "\n") << name;
        if (*reason) {
            ASSERT_EQ(desk.told.size(), 1) << name;
            EXPECT_EQ(desk.told[0].text, fmt::format("The picture is saved as {}, but it could not be opened: {}.",
                                                     engine::isolatedPath(saved), reason))
                << name;
            continue;
        }
        EXPECT_THAT(desk.told, IsEmpty()) << name;
        EXPECT_THAT(logged, HasSubstr(fmt::format("warning: {} was opened, but then xdg-open", saved.string())))
            << name;
    }
}

/// The signals that end a program, blocked in this thread and set aside, as a game may hold them, while this lives.
class SignalsHeld {
public:
    SignalsHeld() {
        struct sigaction setAside = {};
        setAside.sa_handler = SIG_IGN;
        sigset_t ending;
        sigemptyset(&ending);
        for (std::size_t i = 0; i < kEnding.size(); ++i) {
            sigaddset(&ending, kEnding[i]);
            sigaction(kEnding[i], &setAside, &dispositions_[i]);
        }
        pthread_sigmask(SIG_BLOCK, &ending, &mask_);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    ~SignalsHeld() {
        pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        for (std::size_t i = 0; i < kEnding.size(); ++i) sigaction(kEnding[i], &dispositions_[i], nullptr);
    }

    static constexpr std::array kEnding{SIGTERM, SIGINT, SIGHUP};

private:
    sigset_t mask_;
    std::array<struct sigaction, kEnding.size()> dispositions_;
};

/// What an opener was started with.
struct Inherited {
    std::string descriptors;
    unsigned long long blocked = 0, ignored = 0;

    bool ignores(int signal) const { return (ignored >> (signal - 1) & 1) != 0; }
};

/// Makes the opener one that notes its open files and its blocked and ignored signals. A shell would unblock the
/// signals as it starts.
void installReporter(const Openers& openers) {
    openers.installProgram(fmt::format(R"(#!/usr/bin/perl
opendir(my $listing, "/proc/self/fd") or die;
my @descriptors = sort {{ $a <=> $b }} grep {{ !/^\./ }} readdir($listing);
open(my $status, "<", "/proc/self/status") or die;
my @signals = grep {{ /^Sig(Blk|Ign):/ }} <$status>;
open(my $seen, ">", "{0}") or die;
print $seen join(" ", @descriptors), "\n", @signals;
open(my $process, ">", "{1}") or die;
print $process $$;
)",
                                       openers.file("seen").string(), openers.file("process").string()));
}

Inherited reportOf(const Openers& openers) {
    std::istringstream seen(textOf(openers.file("seen")));
    Inherited inherited;
    std::string blocked, ignored;
    std::getline(seen, inherited.descriptors);
    seen >> blocked >> blocked >> ignored >> ignored;
    inherited.blocked = std::stoull(blocked, nullptr, 16);
    inherited.ignored = std::stoull(ignored, nullptr, 16);
    return inherited;
}

/// A picture desk whose opener, the only one to be found, reports what it was started with.
struct ReportingOpener {
    ReportingOpener() {
        installReporter(openers);
        openers.useAlone();
    }

    /// Steps the game until the opener has ended, for 30 s at the most.
    void waitForIt() {
        for (int wait = 0; wait < 3000 && !openers.ended(); ++wait) desk.stepUntilTold(0.01f);
    }

    const ScratchFolder home;
    const Variable picturesFolder{"XDG_PICTURES_DIR", home.path()};
    Openers openers;
    PictureDesk desk;
};

// Nothing the game holds, such as the lock on its saved game, may stay with a viewer that outlives it, and the signals
// that the game keeps for itself must still end the opener and its viewer.
TEST(DesktopHost, StartsTheOpenerWithNoneOfItsFilesAndNoneOfItsSignalsHeld) {
    ReportingOpener reporting;
    const Openers& openers = reporting.openers;
    PictureDesk& desk = reporting.desk;

    {
        const SignalsHeld held;
        const int open = ::open("/dev/null", O_RDONLY);
        ASSERT_GT(open, 3);
        desk.host.SaveImageAndroidJNI("photo.png");
        ::close(open);
    }
    reporting.waitForIt();

    ASSERT_TRUE(openers.ended());
    EXPECT_THAT(desk.told, IsEmpty());
    const Inherited inherited = reportOf(openers);
    EXPECT_EQ(inherited.descriptors, "0 1 2 3") << "the fourth is the listing's own";
    EXPECT_EQ(inherited.blocked, 0);
    for (const int signal : SignalsHeld::kEnding)
        EXPECT_FALSE(inherited.ignores(signal)) << strsignal(signal) << " is set aside";
}

// A game started under nohup passes SIGHUP on ignored, as it was given it, to the opener and the viewer that it starts,
// and the signals that it takes for itself still end them.
TEST(DesktopHost, StartsTheOpenerWithWhatTheGameWasStartedWithIgnoredStillIgnored) {
    ReportingOpener reporting;
    const Openers& openers = reporting.openers;
    PictureDesk& desk = reporting.desk;

    // In a child, which takes the signals as the game does from its start.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        for (const int signal : SignalsHeld::kEnding) std::signal(signal, SIG_DFL);
        std::signal(SIGHUP, SIG_IGN);
        desktop::quitOnSignals();
        desk.host.SaveImageAndroidJNI("photo.png");
        reporting.waitForIt();
        _exit(openers.ended() && desk.told.empty() ? 0 : 1);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the opener was not started, or failed";
    const Inherited inherited = reportOf(openers);
    EXPECT_EQ(inherited.blocked, 0);
    EXPECT_TRUE(inherited.ignores(SIGHUP)) << "SIGHUP is not passed on ignored";
    EXPECT_FALSE(inherited.ignores(SIGTERM));
    EXPECT_FALSE(inherited.ignores(SIGINT));
}

TEST(DesktopHost, SavesPastNamesTakenByAnythingAndLeavesThemAsTheyWere) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& taken);
    };
    for (const auto& [name, make] : {
             Case{"a folder",
                  [](const fs::path& taken) {
                      fs::create_directory(taken);
                      std::ofstream(taken / "inside.txt") << "kept";
                  }},
             Case{"a link to a folder",
                  [](const fs::path& taken) {
                      fs::create_directory(taken.parent_path() / "elsewhere");
                      fs::create_directory_symlink("elsewhere", taken);
                  }},
             Case{"a link that leads nowhere", [](const fs::path& taken) { fs::create_symlink("nowhere.png", taken); }},
             Case{"a link to a file",
                  [](const fs::path& taken) {
                      std::ofstream(taken.parent_path() / "letter.txt") << "someone's";
                      fs::create_symlink("letter.txt", taken);
                  }},
             Case{"a plain file", [](const fs::path& taken) { std::ofstream(taken) << "someone's"; }},
         }) {
        const ScratchFolder pictures;
        const Variable picturesFolder("XDG_PICTURES_DIR", pictures.path());
        const fs::path taken = pictures.path() / "Pomvale-1.png";
        make(taken);
        const auto describe = [&] {
            std::string found;
            for (const fs::path& entry : contentsOf(pictures.path())) {
                const fs::file_status status = fs::symlink_status(entry);
                found += entry.filename().string() + " " + std::to_string(int(status.type())) + " " +
                         (fs::is_symlink(status)        ? fs::read_symlink(entry).string()
                          : fs::is_regular_file(status) ? textOf(entry)
                                                        : "") +
                         "\n";
            }
            return found;
        };
        const std::string before = describe();
        PictureDesk desk;

        desk.host.SaveImageToGallery("photo.png");
        EXPECT_THAT(desk.told, IsEmpty()) << name;
        EXPECT_EQ(textOf(pictures.path() / "Pomvale-2.png"), "a picture") << name;
        fs::remove(pictures.path() / "Pomvale-2.png");
        EXPECT_EQ(describe(), before) << name;
    }
}

// As where a full disk cuts the copy short: a small disk of its own, where root may make one.
TEST(DesktopHost, LeavesNoPictureCutShortOnAFullDisk) {
    const ScratchFolder pictures;
    const auto smallDisk = [&] {
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("pictures", pictures.path().c_str(), "tmpfs", 0, "size=64k") == 0;
    };
    const int status = statusOfChild(smallDisk, [&] {
        const Variable picturesFolder("XDG_PICTURES_DIR", pictures.path());
        PictureDesk desk;
        std::ofstream(files().workingPath("photo.png")) << std::string(256 * 1024, 'p');
        desk.host.SaveImageToGallery("photo.png");
        EXPECT_THAT(desk.told,
                    ElementsAre(testing::Field(
                        &Told::text, fmt::format("The picture could not be saved in {}: {}.",
                                                 engine::isolatedPath(pictures.path()), std::strerror(ENOSPC)))));
        EXPECT_THAT(contentsOf(pictures.path()), IsEmpty());
    });
    if (WIFEXITED(status) && WEXITSTATUS(status) == kChildSkipped)
        GTEST_SKIP() << "no disk of its own can be made here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// A process may end at any moment of the copy, by a signal that can't be caught or a power cut. Here the limit on the
// size of a file ends it there, as the copy reaches it.
TEST(DesktopHost, LeavesNoPictureCutShortWhenTheGameIsKilledWhileItWrites) {
    const ScratchFolder pictures;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const Variable picturesFolder("XDG_PICTURES_DIR", pictures.path());
        PictureDesk desk;
        std::ofstream(files().workingPath("photo.png")) << std::string(256 * 1024, 'p');
        const rlimit noCore{0, 0}, smallFiles{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        desk.host.SaveImageToGallery("photo.png");
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_THAT(contentsOf(pictures.path()), IsEmpty());
}

/// What a file system or the kernel under the pictures folder lacks, of what the saving of a picture may use.
struct Lacks {
    bool nameless = false;          ///< files without a name, as FUSE and vfat
    bool renameNoReplace = false;   ///< a rename that never replaces, as bindfs and older kernels on vfat
    bool links = false;             ///< as vfat
    bool linkByDescriptor = false;  ///< as without /proc, on a kernel that lets only root link by descriptors
};

/// Runs `body` in a child process in which the system calls for what the folder lacks fail as they would there, and
/// returns its status. A child that can't refuse them exits with kChildSkipped.
int inChildWhereTheFolderLacks(const Lacks& lacks, const std::function<void()>& body) {
    const auto refuseWhatIsLacked = [&] {
        const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
        bool refused = filter != nullptr;
        const auto refuse = [&](bool lacked, int error, int call, std::vector<scmp_arg_cmp> flags) {
            if (lacked && seccomp_rule_add_array(filter, SCMP_ACT_ERRNO(error), call, flags.size(), flags.data()) != 0)
                refused = false;
        };
        const auto having = [](unsigned arg, scmp_datum_t bits) {
            return std::vector{SCMP_CMP(arg, SCMP_CMP_MASKED_EQ, bits, bits)};
        };
        refuse(lacks.nameless, EOPNOTSUPP, SCMP_SYS(openat), having(2, O_TMPFILE & ~O_DIRECTORY));
        refuse(lacks.renameNoReplace, EINVAL, SCMP_SYS(renameat2), having(4, RENAME_NOREPLACE));
        refuse(lacks.links, EPERM, SCMP_SYS(link), {});
        refuse(lacks.links, EPERM, SCMP_SYS(linkat), {});
        refuse(lacks.linkByDescriptor, ENOENT, SCMP_SYS(linkat), having(4, AT_SYMLINK_FOLLOW));
        refuse(lacks.linkByDescriptor, ENOENT, SCMP_SYS(linkat), having(4, AT_EMPTY_PATH));
        return refused && seccomp_load(filter) == 0;
    };
    return statusOfChild(refuseWhatIsLacked, body);
}

// On a USB stick, on FUSE or on a system without /proc, a picture still takes its name only once it is whole, never in
// the place of what has that name; where that can't be done, whoever plays is told.
TEST(DesktopHost, SavesAPictureWholeOrNotAtAllWhereTheFolderLacksAWayOfNaming) {
    struct Case {
        const char* name;
        Lacks lacks;
        bool saved;
    };
    for (const auto& [name, lacks, saved] : {
             Case{"FUSE", {.nameless = true}, true},
             Case{"bindfs", {.nameless = true, .renameNoReplace = true}, true},
             Case{"vfat", {.nameless = true, .links = true}, true},
             Case{"vfat on an older kernel", {.nameless = true, .renameNoReplace = true, .links = true}, false},
             Case{"no /proc", {.linkByDescriptor = true}, true},
         }) {
        const ScratchFolder killed, pictures;
        const std::string picture(256 * 1024, 'p');
        const int status = inChildWhereTheFolderLacks(lacks, [&] {
            const Variable picturesFolder("XDG_PICTURES_DIR", killed.path());
            PictureDesk desk;
            std::ofstream(files().workingPath("photo.png")) << picture;
            // The limit on the size of a file ends the process as the copy reaches it.
            const rlimit noCore{0, 0}, smallFiles{64 * 1024, 64 * 1024};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &smallFiles);
            desk.host.SaveImageToGallery("photo.png");
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == kChildSkipped)
            GTEST_SKIP() << "system calls can't be refused here";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << name << ": status " << status;
        // What a kill may leave is hidden, and says whose it is.
        for (const fs::path& left : contentsOf(killed.path()))
            EXPECT_THAT(left.filename().string(), testing::StartsWith(".Pomvale-picture-being-saved-")) << name;

        const int saving = inChildWhereTheFolderLacks(lacks, [&] {
            const Variable picturesFolder("XDG_PICTURES_DIR", pictures.path());
            std::ofstream(pictures.path() / "Pomvale-1.png") << "someone's";
            PictureDesk desk;
            std::ofstream(files().workingPath("photo.png")) << picture;
            desk.host.SaveImageToGallery("photo.png");
            const mode_t mask = umask(0);
            const fs::path copy = pictures.path() / "Pomvale-2.png";
            if (saved) {
                EXPECT_THAT(desk.told, IsEmpty()) << name;
                EXPECT_THAT(contentsOf(pictures.path()), ElementsAre(pictures.path() / "Pomvale-1.png", copy)) << name;
                EXPECT_TRUE(textOf(copy) == picture) << name << ": the copy is not the whole picture";
                struct stat made {};
                EXPECT_EQ(stat(copy.c_str(), &made) == 0 ? made.st_mode & 0777 : 0, 0666 & ~mask) << name;
            } else {
                EXPECT_THAT(desk.told,
                            ElementsAre(testing::Field(
                                &Told::text,
                                fmt::format("The picture could not be saved in {}: its file system can't give a file "
                                            "a name without the risk of writing over another of that name.",
                                            engine::isolatedPath(pictures.path())))))
                    << name;
                EXPECT_THAT(contentsOf(pictures.path()), ElementsAre(pictures.path() / "Pomvale-1.png")) << name;
            }
            EXPECT_EQ(textOf(pictures.path() / "Pomvale-1.png"), "someone's") << name;
        });
        EXPECT_TRUE(WIFEXITED(saving) && WEXITSTATUS(saving) == 0) << name << ": status " << saving;
    }
}

TEST(WorkingFiles, AreKeptInAFolderOfTheirOwnWhereTheDataFolderIsLeftAlone) {
    const ScratchFolder data, runtime, temporary;
    const Variable temporaryFolder("TMPDIR", temporary.path());
    const std::string assets = desktop::findAssetFolder({}, "pomvale");
    RecordingMixer mixer(assets);
    {
        const Engine engine({assets, data.path()}, nullptr, mixer);
        EXPECT_EQ(files().workingPath("a.png"), (data.path() / "a.png").string())
            << "a data folder that can be written";
    }
    const auto inData = contentsOf(data.path());
    for (const char* place : {runtime.path().c_str(), ""}) {
        const Variable runtimeFolder("XDG_RUNTIME_DIR", *place ? std::optional<std::string>(place) : std::nullopt);
        fs::path folder;
        {
            const Engine engine({.assetFolder = assets, .dataFolder = data.path(), .dataRefusal = "it is locked"},
                                nullptr, mixer);
            const fs::path working = files().workingPath("a.png");
            folder = working.parent_path();
            EXPECT_EQ(folder.parent_path(), *place ? runtime.path() : temporary.path());
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
            std::ofstream(working) << "a picture";
            EXPECT_EQ(files().workingPath("b.png"), (folder / "b.png").string());
        }
        EXPECT_FALSE(fs::exists(folder)) << "after the engine";
    }
    EXPECT_EQ(contentsOf(data.path()), inData);
    EXPECT_THAT(contentsOf(runtime.path()), IsEmpty());
    EXPECT_THAT(contentsOf(temporary.path()), IsEmpty());
}

// As a child would: the home screen's share and the dress-up's photo, on a saved game that can't be written.
TEST(WorkingFiles, OfASavedGameThatCannotBeWrittenStillBringPicturesToThePicturesFolder) {
    const ScratchFolder data, home, runtime;
    {
        Game earlier({.dataFolder = data.path()});
        store().save(keys::kStars, 7);
    }
    const auto before = contentsOf(data.path());
    std::vector<std::string> bytes;
    for (const auto& file : before) bytes.push_back(textOf(file));
    for (const auto& file : before) fs::permissions(file, fs::perms::owner_read);
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Variable picturesFolder("XDG_PICTURES_DIR", home.path() / "Pictures");
    const Variable runtimeFolder("XDG_RUNTIME_DIR", runtime.path());
    Openers openers;
    openers.install(0);
    openers.useAlone();

    inChildBoundByPermissions([&] {
        std::vector<std::string> told;
        const desktop::DesktopHost host("Pomvale",
                                        [&](const std::string&, const std::string& text) { told.push_back(text); });
        Game game({.dataFolder = data.path(), .draws = true, .recordsHost = false});
        home_player::openHomeScreen(game);
        game.tap(game.find("Mainshare.png"));
        EXPECT_THAT(files().workingPath(kPhotoFile), testing::StartsWith(runtime.path().string()));
        jumpToGame(game, kDressUpGame);
        dressup_player::waitForWardrobe(game);
        dressup_player::takePhoto(game);
        dressup_player::savePhoto(game);
        game.wait(1);
        EXPECT_THAT(told, IsEmpty());
        EXPECT_EQ(store().getInt(keys::kStars), 7);
    });

    EXPECT_THAT(contentsOf(home.path() / "Pictures"),
                ElementsAre(home.path() / "Pictures/Pomvale-1.png", home.path() / "Pictures/Pomvale-2.png"));
    EXPECT_EQ(openers.opened(), (home.path() / "Pictures/Pomvale-1.png").string() + "\n");
    EXPECT_EQ(contentsOf(data.path()), before);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(textOf(before[i]), bytes[i]) << before[i];
    EXPECT_THAT(contentsOf(runtime.path()), IsEmpty());
    fs::permissions(data.path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace pomvale

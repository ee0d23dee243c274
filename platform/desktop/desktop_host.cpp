#include "desktop/desktop_host.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "desktop/box/show_error.h"
#include "desktop/folders.h"
#include "desktop/picture_copy.h"
#include "desktop/sdl.h"
#include "desktop/signals.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/isolated_names.h"
#include "engine/log.h"
#include "engine/mailbox.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOpener = "xdg-open";

/// Why the opener, ended with this status, did not open the file; empty if it did.
std::string failureOf(int status) {
    if (WIFSIGNALED(status)) return fmt::format("{} was stopped by signal {}", kOpener, WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 0) return {};
    // Its own word for a desktop that has nothing to open the file with.
    if (WEXITSTATUS(status) == 3) return fmt::format("{} found no program to open it", kOpener);
    return fmt::format("{} failed with exit status {}", kOpener, WEXITSTATUS(status));
}

/// Starts the opener on a file as a program of its own: with none of the game's files open but the standard ones, so
/// that a viewer which outlives the game holds nothing of the saved game, with no signal blocked, and with those that
/// the game takes for itself at their defaults. One that the game was started with ignored, as under nohup, goes to it
/// ignored. Returns 0, or why it could not be started.
int spawnOpener(pid_t& opener, char* const arguments[]) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    const sigset_t ending = endingSignals();
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &ending);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&opener, kOpener, &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

/// Starts the desktop's opener on a file, and waits for it on a thread of its own. Where it can't be started, or fails
/// within `timeToShow`, `failed` is called with the reason, on the game's thread. A failure after that is only logged:
/// the opener had shown the picture, and the viewer that it waited for was closed badly or killed.
void openWithDesktop(const fs::path& file, std::chrono::milliseconds timeToShow,
                     const std::function<void(const std::string&)>& failed) {
    std::string name = kOpener, path = file;
    std::array arguments{name.data(), path.data(), static_cast<char*>(nullptr)};
    const auto started = std::chrono::steady_clock::now();
    pid_t opener = 0;
    const int error = spawnOpener(opener, arguments.data());
    if (error == ENOENT)
        return failed(fmt::format("{}, the program that opens files on the desktop, is missing", kOpener));
    if (error != 0) return failed(fmt::format("{} cannot be started: {}", kOpener, std::strerror(error)));

    // The opener may wait for as long as the picture is shown, and the thread with it; the game never does.
    std::thread([opener, started, timeToShow, failed, path, mail = engine::mailbox().address()] {
        int status = 0;
        while (waitpid(opener, &status, 0) < 0) {
            if (errno != EINTR) return;
        }
        const std::string why = failureOf(status);
        if (why.empty()) return;
        if (std::chrono::steady_clock::now() - started < timeToShow) mail.post([failed, why] { failed(why); });
        else mail.post([path, why] { engine::logWarning("{} was opened, but then {}", path, why); });
    }).detach();
}

}  // namespace

DesktopHost::DesktopHost(std::string title, Teller teller, std::chrono::milliseconds timeToShow)
    : title_(std::move(title)), teller_(teller ? std::move(teller) : Teller(showError)), timeToShow_(timeToShow) {}

void DesktopHost::getInstance() { engine::director().end(); }

void DesktopHost::SaveImageToGallery(const std::string& picture) {
    const std::string working = engine::files().workingPath(picture);
    // Where there is no working file, whatever was to write it has said so.
    if (working.empty()) return engine::logError("the picture is not saved: {}", engine::files().workingFailure());
    const SavedPicture saved = copyUnderNewName(working, picturesFolder(), title_);
    if (!saved.failure.empty()) teller_(title_, saved.failure);
}

void DesktopHost::SaveImageAndroidJNI(const std::string& picture) {
    const std::string working = engine::files().workingPath(picture);
    if (working.empty()) return engine::logError("the picture is not shared: {}", engine::files().workingFailure());
    const SavedPicture saved = copyUnderNewName(working, picturesFolder(), title_);
    if (!saved.failure.empty()) return teller_(title_, saved.failure);
    const fs::path file = fs::absolute(saved.file);
    openWithDesktop(file, timeToShow_, [file, title = title_, teller = teller_](const std::string& why) {
        engine::logError("the picture is saved as {}, but cannot be opened: {}", file.string(), why);
        teller(title, fmt::format("The picture is saved as {}, but it could not be opened: {}.",
                                  engine::isolatedPath(file), why));
    });
}

std::string DesktopHost::languageCode() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : Host::languageCode();
}

void DesktopHost::note(std::string_view method, std::string_view argument) {
    engine::logDebug("host: {}({})", method, argument);
}

}  // namespace desktop

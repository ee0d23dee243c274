#include "desktop/picture_copy.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/isolated_names.h"
#include "engine/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::system_category()}; }

/// Writes the whole of one open file into another. Returns why it stopped short, if it did.
std::error_code writeAll(int from, int into) {
    constexpr std::size_t kAtOnce = 1 << 20;
    for (off_t offset = 0;;) {
        const ssize_t sent = sendfile(into, from, &offset, kAtOnce);
        if (sent == 0) return {};
        if (sent < 0 && errno != EINTR) return lastError();
    }
}

/// Makes the copy by `make` under the first name that is free, "STEM-N.png" from N = 1, and sets `copy` to that name.
template <class Make>
std::error_code underFirstFreeName(const fs::path& folder, const std::string& stem, fs::path& copy, Make make) {
    for (int number = 1;; ++number) {
        copy = folder / fmt::format("{}-{}.png", stem, number);
        const std::error_code error = make(copy);
        if (error != std::errc::file_exists) return error;
    }
}

/// Writes the whole picture into a file and flushes it to the disk.
std::error_code writeWhole(int picture, int into) {
    std::error_code error = writeAll(picture, into);
    if (!error && ::fsync(into) != 0) error = lastError();
    return error;
}

/// Why a way of naming a file is refused, where errno has no word for it.
enum class Refusal { toReplaceNothing = 1, byDescriptor };

class RefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "naming"; }
    std::string message(int refusal) const override {
        // Only the first is ever told: the second is passed over for another way.
        return Refusal(refusal) == Refusal::toReplaceNothing
                   ? "its file system can't give a file a name without the risk of writing over another of that name"
                   : "the system can't name a file by its descriptor";
    }
};

std::error_code refused(Refusal refusal) {
    static const RefusalCategory category;
    return {int(refusal), category};
}

/// Gives the nameless file its name in its folder. A link refuses a name that anything has, as O_EXCL does.
std::error_code give(int file, const fs::path& name) {
    const std::string path = fmt::format("/proc/self/fd/{}", file);
    if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
    if (errno != ENOENT) return lastError();
    // Without /proc the descriptor itself names the file, where the kernel lets the process link by descriptors.
    if (::linkat(file, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return {};
    return errno == EEXIST ? lastError() : refused(Refusal::byDescriptor);
}

/// Writes the picture into a file without a name in the folder, and gives it the first "STEM-N.png" that is free.
/// Returns nothing where that can't be done, though the folder may be fine: its file system can't hold a nameless
/// file, as vfat and FUSE can't, or the system can't name one by its descriptor, as without /proc on an older kernel.
std::optional<std::error_code> copyThroughNamelessFile(int picture, const fs::path& folder, const std::string& stem,
                                                       fs::path& copy) {
    const int nameless = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (nameless < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return std::nullopt;
        return lastError();
    }
    std::error_code error = writeWhole(picture, nameless);
    if (!error)
        error = underFirstFreeName(folder, stem, copy, [&](const fs::path& name) { return give(nameless, name); });
    ::close(nameless);
    if (error == refused(Refusal::byDescriptor)) return std::nullopt;
    return error;
}

/// Whether the file system, or the system, can't rename a file so that it never replaces another.
bool cannotRenameSafely(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }
/// Whether the file system can't link a file under a second name, as vfat can't.
bool cannotLink(int error) { return error == EPERM || error == ENOSYS || error == EOPNOTSUPP; }

/// Gives the working file a name that nothing has, by a rename that never replaces, or where the file system can't do
/// that, as FUSE may not, by a link and the working file's removal. Returns std::errc::file_exists where the name is
/// taken.
std::error_code nameWithoutReplacing(const fs::path& working, const fs::path& name) {
    if (::renameat2(AT_FDCWD, working.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (!cannotRenameSafely(errno)) return lastError();
    if (::link(working.c_str(), name.c_str()) != 0)
        return cannotLink(errno) ? refused(Refusal::toReplaceNothing) : lastError();
    ::unlink(working.c_str());
    return {};
}

/// Makes a hidden working file of the game's in the folder, one that nothing had; -1 with errno set where it can't.
/// Its name says whose it is, for whoever finds one that a kill left there.
int openWorking(const fs::path& folder, const std::string& stem, fs::path& working) {
    static std::atomic<unsigned> made;
    for (;;) {
        working = folder / fmt::format(".{}-picture-being-saved-{}-{}", stem, ::getpid(), made++);
        // O_EXCL refuses whatever has the name, a link that leads nowhere too, and leaves it as it is.
        const int file = ::open(working.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) return file;
    }
}

/// Writes the picture into a working file, and gives that the first "STEM-N.png" that is free. A picture cut short
/// there by a kill is left under the working file's hidden name.
std::error_code copyThroughWorkingFile(int picture, const fs::path& folder, const std::string& stem, fs::path& copy) {
    fs::path working;
    const int file = openWorking(folder, stem, working);
    if (file < 0) return lastError();
    std::error_code error = writeWhole(picture, file);
    if (::close(file) != 0 && !error) error = lastError();
    if (!error)
        error = underFirstFreeName(folder, stem, copy,
                                   [&](const fs::path& name) { return nameWithoutReplacing(working, name); });
    // A copy cut short, as on a full disk, is no picture, and one that can't be named is none either. The game made
    // that file itself, and so may remove it.
    if (error) ::unlink(working.c_str());
    return error;
}

/// Copies the picture as the first "STEM-N.png" that is free in the folder, and returns the copy; or sets `error`.
/// The picture is written whole and flushed before it takes its name, so that a kill or a power cut at any moment
/// leaves the whole picture or nothing of it among the user's own.
fs::path copyToFreeName(const fs::path& picture, const fs::path& folder, const std::string& stem,
                        std::error_code& error) {
    const int from = ::open(picture.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        error = lastError();
        return {};
    }
    fs::path copy;
    const std::optional<std::error_code> nameless = copyThroughNamelessFile(from, folder, stem, copy);
    error = nameless ? *nameless : copyThroughWorkingFile(from, folder, stem, copy);
    ::close(from);
    return error ? fs::path() : copy;
}

}  // namespace

SavedPicture copyUnderNewName(const fs::path& picture, const fs::path& folder, const std::string& stem) {
    if (folder.empty()) {
        engine::logError("cannot save the picture: there is no home folder with a pictures folder");
        return {.failure = "The picture could not be saved, as there is no home folder to keep it in."};
    }
    std::error_code error;
    if (!fs::is_regular_file(picture, error)) {
        engine::logError("cannot save the picture {}: it is missing", picture.string());
        return {.failure = fmt::format("The picture could not be saved, as it was not written to {}.",
                                       engine::isolatedPath(picture))};
    }
    fs::create_directories(folder, error);
    if (!error || error == std::errc::file_exists) {
        if (fs::path copy = copyToFreeName(picture, folder, stem, error); !error) return {.file = copy};
    }
    engine::logError("cannot save the picture in {}: {}", folder.string(), error.message());
    return {.failure = fmt::format("The picture could not be saved in {}: {}.", engine::isolatedPath(folder),
                                   error.message())};
}

}  // namespace desktop

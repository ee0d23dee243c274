#include "engine/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> kKindNames{"working", "store"};
constexpr const char *kLock = "lock", *kLockBeingMade = "lock.new";
/// The characters that mkdtemp() puts in place of the X's.
constexpr std::size_t kUniquePart = 6;

std::string prefixOf(std::string_view kind) { return fmt::format("{}-{}-", program_invocation_short_name, kind); }

/// Whether a name is one that PrivateFolder gives, of this program.
bool isPrivateName(std::string_view name) {
    return std::ranges::any_of(kKindNames, [name](std::string_view kind) {
        const std::string prefix = prefixOf(kind);
        return name.size() == prefix.size() + kUniquePart && name.starts_with(prefix) &&
               std::all_of(name.begin() + prefix.size(), name.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    });
}

/// Takes a lock on a file in a new folder, and returns it open; -1 where the folder takes none. The file gets its name
/// only once it is locked, so that no start of the program finds the folder unlocked between its making and its lock.
int lockNewFolder(const std::string& folder) {
    const std::string file = fmt::format("{}/{}", folder, kLockBeingMade), lock = fmt::format("{}/{}", folder, kLock);
    const int held = open(file.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (held < 0) return -1;
    if (flock(held, LOCK_EX | LOCK_NB) == 0 && rename(file.c_str(), lock.c_str()) == 0) return held;
    unlink(file.c_str());
    close(held);
    return -1;
}

/// Whether what is open as `file` is of the `kind` wanted and this user's, and, if a folder, closed to everyone else.
bool isOwn(int file, mode_t kind) {
    struct stat status {};
    return fstat(file, &status) == 0 && (status.st_mode & S_IFMT) == kind && status.st_uid == geteuid() &&
           (kind != S_IFDIR || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0);
}

/// The lock of a folder that was left by a copy of the program that no longer runs, held; -1 where the folder is in
/// use, or is not one that a copy made: not this user's, open to others, or without a plain file as its lock.
int lockLeftover(int folder) {
    if (!isOwn(folder, S_IFDIR)) return -1;
    const int lock = openat(folder, kLock, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (lock < 0) return -1;
    if (isOwn(lock, S_IFREG) && flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    close(lock);
    return -1;
}

/// Removes what is in the folder that is open as `folder`, never through a link, and closes it.
void empty(int folder) {
    DIR* listing = fdopendir(folder);
    if (!listing) return void(close(folder));
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing)) {
        if (std::string_view name = entry->d_name; name != "." && name != "..") names.emplace_back(name);
    }
    for (const std::string& name : names) {
        if (unlinkat(folder, name.c_str(), 0) == 0 || errno != EISDIR) continue;
        const int inner = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0) empty(inner);
        unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
    closedir(listing);
}

/// Removes the leftovers in one place. Each candidate is opened relative to the place without following a link, and
/// is checked and emptied through what was opened, so that nothing put in its way meanwhile is removed.
void removeLeftoversIn(const fs::path& place) {
    const int here = open(place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0) return;
    std::error_code error;
    std::vector<std::string> names;
    for (fs::directory_iterator entry(place, error), end; !error && entry != end; entry.increment(error)) {
        if (std::string name = entry->path().filename(); isPrivateName(name)) names.push_back(std::move(name));
    }
    for (const std::string& name : names) {
        const int folder = openat(here, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (folder < 0) continue;
        const int lock = lockLeftover(folder);
        if (lock < 0) {
            close(folder);
            continue;
        }
        empty(folder);
        if (unlinkat(here, name.c_str(), AT_REMOVEDIR) == 0)
            logDebug("removed {}, left by a copy that was killed", (place / name).string());
        close(lock);
    }
    close(here);
}

}  // namespace

PrivateFolder::PrivateFolder(const std::vector<fs::path>& places, Kind kind) {
    for (const fs::path& place : places) {
        std::string name = place / (prefixOf(kKindNames[std::size_t(kind)]) + std::string(kUniquePart, 'X'));
        if (!mkdtemp(name.data())) {  // Of mode 0700.
            refusals_.push_back({place, std::strerror(errno)});
            continue;
        }
        path_ = std::move(name);
        lock_ = lockNewFolder(path_);
        return;
    }
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
    if (lock_ >= 0) close(lock_);
}

fs::path temporaryFolder() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    return error || !folder.is_absolute() ? "/tmp" : folder;
}

std::vector<fs::path> privatePlaces() {
    std::vector<fs::path> places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && fs::path(runtime).is_absolute())
        places.emplace_back(runtime);
    places.push_back(temporaryFolder());
    return places;
}

void removeLeftoverFolders() {
    for (const fs::path& place : privatePlaces()) removeLeftoversIn(place);
}

}  // namespace engine

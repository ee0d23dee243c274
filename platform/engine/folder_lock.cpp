#include "engine/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

// A lock of flock() belongs to the open file, not to the process: a second open of the file is refused in this process
// too, and closing the file lets go. Reading is enough to lock, so a folder that already holds the file can be locked
// even where nothing can be written.
//
// Only a plain file is taken. A link is not followed, so that no file is made outside the folder, and the open does not
// wait, as it would for a writer to a named pipe.
FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/lock";
    file_ = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file_ < 0) {
        const int error = errno;
        failure_ = error == ELOOP ? fmt::format("cannot lock {}: it is a link", path)
                                  : fmt::format("cannot open {}: {}", path, std::strerror(error));
        return;
    }
    struct stat kind {};
    if (fstat(file_, &kind) != 0 || !S_ISREG(kind.st_mode)) {
        failure_ = fmt::format("cannot lock {}: it is not a plain file", path);
        close(std::exchange(file_, -1));
        return;
    }
    int result;
    do result = flock(file_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        state_ = State::Held;
        return;
    }
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::HeldElsewhere : State::Impossible;
    failure_ = fmt::format("cannot lock {}: {}", path, std::strerror(error));
    close(std::exchange(file_, -1));
}

FolderLock::~FolderLock() {
    if (file_ >= 0) close(file_);
}

}  // namespace engine

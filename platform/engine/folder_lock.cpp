#include "engine/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

// A lock of flock() belongs to the open file, not to the process: a second open of the file is refused in this process
// too, and closing the file lets go. Reading is enough to lock, so a folder that already holds the file can be locked
// even where nothing can be written.
FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/lock";
    file_ = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0) {
        failure_ = fmt::format("cannot open {}: {}", path, std::strerror(errno));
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

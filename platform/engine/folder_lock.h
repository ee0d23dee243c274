#pragma once

#include <string>

namespace engine {

/// Keeps a folder to one holder at a time, among processes and within one, for as long as this lives. The lock is the
/// kernel's, on the empty file "lock" in the folder, so it goes with its process however that ends.
class FolderLock {
public:
    enum class State {
        Held,
        HeldElsewhere,  ///< By another lock, in this process or another.
        /// The folder takes no lock: it is missing, can't be written, its file system has none, or its "lock" is a
        /// link, a named pipe or anything else but a plain file.
        Impossible,
    };

    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return state_; }
    /// Why the lock is not held, if it isn't.
    const std::string& failure() const { return failure_; }

private:
    int file_ = -1;
    State state_ = State::Impossible;
    std::string failure_;
};

}  // namespace engine

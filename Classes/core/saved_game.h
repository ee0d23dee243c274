#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/folder_lock.h"

namespace pomvale {

/// Another copy of the game plays on the same saved game.
struct AlreadyRunning : std::runtime_error {
    static constexpr const char* kMessage = "Pomvale is already running with this saved game";

    explicit AlreadyRunning(const std::filesystem::path& folder);
};

/// Keeps the folder of the saved game to this copy of the game for as long as it lives. Each copy keeps the balance in
/// memory and writes it back, so two on one folder would lose stars or give them away.
class SavedGameLock {
public:
    /// Makes the folder if it is missing. Throws AlreadyRunning if another copy holds it. An empty folder is the one of
    /// a user without a home: nothing is made, and the game plays from memory.
    explicit SavedGameLock(const std::filesystem::path& folder);

    /// Why the game must not be saved in the folder, as there is none or it could not be locked; empty if it may.
    const std::string& refusal() const { return refusal_; }

private:
    std::optional<engine::FolderLock> lock_;
    std::string refusal_;
};

}  // namespace pomvale

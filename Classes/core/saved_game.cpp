#include "core/saved_game.h"

#include <fmt/core.h>

namespace pomvale {
namespace {

std::string made(const std::filesystem::path& folder) {
    std::error_code ignored;  // A folder that can't be made can't be locked either, and the store plays from memory.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

AlreadyRunning::AlreadyRunning(const std::filesystem::path& folder)
    : runtime_error(fmt::format("{} ({})", kMessage, folder.string())) {}

SavedGameLock::SavedGameLock(const std::filesystem::path& folder) {
    if (folder.empty()) {
        refusal_ = "there is no home folder to keep it in";
        return;
    }
    lock_.emplace(made(folder));
    if (lock_->state() == engine::FolderLock::State::HeldElsewhere) throw AlreadyRunning(folder);
    refusal_ = lock_->failure();
}

}  // namespace pomvale

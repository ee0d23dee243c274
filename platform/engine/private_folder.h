#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A new folder that only this user may enter, made in the first of some places that takes one, and removed with this.
/// For as long as it lives it holds a lock on its file "lock", which the kernel lets go of however the process ends, so
/// that a start of the program can tell the folder of a copy that was killed from one in use.
class PrivateFolder {
public:
    /// What the folder holds, which its name says.
    enum class Kind { WorkingFiles, StoreCopy };

    /// Why a place would not take the folder.
    struct Refusal {
        std::filesystem::path place;
        std::string reason;
    };

    PrivateFolder(const std::vector<std::filesystem::path>& places, Kind kind);
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    /// Empty where no place took the folder.
    const std::string& path() const { return path_; }
    /// Where the folder could not be made, and why, in the order that the places were tried.
    const std::vector<Refusal>& refusals() const { return refusals_; }

private:
    std::string path_;
    int lock_ = -1;  ///< Open for as long as the folder is in use.
    std::vector<Refusal> refusals_;
};

/// TMPDIR where that names a folder, and /tmp otherwise.
std::filesystem::path temporaryFolder();
/// Where a process keeps a folder of its own: under XDG_RUNTIME_DIR, which is this user's alone, and else among the
/// temporary files.
std::vector<std::filesystem::path> privatePlaces();

/// Removes, from the private places, what copies of this program that were killed left there: only folders of this
/// user's that are named as private folders, that nobody else may enter, and whose lock nobody holds. A link, a folder
/// of another user's, or one without such a lock, is left alone. Whatever can't be read is passed over.
void removeLeftoverFolders();

}  // namespace engine

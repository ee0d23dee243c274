#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/private_folder.h"
#include "engine/service.h"

namespace engine {

using NameSet = std::set<std::string, std::less<>>;

/// The game's folders: the assets, which it reads by exact name, the data folder, which it may write, and the place of
/// the files that it makes for a moment.
class Files : public Service<Files> {
public:
    /// Where the data folder may not be written, the working files go to a private folder of this process.
    Files(std::string assetFolder, std::string dataFolder, bool mayWriteData = true);

    /// The path of an asset. One that isn't there is reported as missing.
    std::optional<std::string> find(std::string_view name);
    std::optional<std::string> read(std::string_view name);
    /// The path of a file in the data folder; empty where there is no such folder.
    std::string writablePath(std::string_view name) const;
    /// The path of a file that is made to be handed on, such as a picture for the host: in the data folder where that
    /// may be written, and otherwise in a folder of this process alone, under XDG_RUNTIME_DIR or else among the
    /// temporary files, which is made when it is first needed and removed with this. Empty where no such folder can be
    /// made, as no other place is safe from a name that another account made first; workingFailure() then says why.
    std::string workingPath(std::string_view name);
    /// Why the last workingPath() gave no path, as a clause: "no folder of the game's own could be made for it in ...".
    const std::string& workingFailure() const { return workingFailure_; }

    /// Logs, once for each name, that something the game asked for is absent or damaged.
    void reportMissing(std::string_view name, std::string_view why);

    const NameSet& missing() const { return missing_; }

private:
    std::string assetFolder_, dataFolder_;
    bool mayWriteData_;
    std::optional<PrivateFolder> privateFolder_;  ///< Made by this, once it has been needed.
    std::string workingFailure_;
    NameSet missing_;
    NameSet found_;  ///< Need not be looked for on disk again.
};

inline Files& files() { return Files::get(); }

/// Whether this process, as its effective user, may write the file or folder at `path`, and do what else `mode` asks
/// (W_OK, or W_OK | X_OK to make files in a folder). Read-only mounts and missing permissions both say no.
bool mayWrite(const std::string& path, int mode);

}  // namespace engine

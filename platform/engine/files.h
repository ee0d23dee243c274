#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/service.h"

namespace engine {

using NameSet = std::set<std::string, std::less<>>;

/// The game's two folders: the assets, which it reads by exact name, and the data folder, which it may write.
class Files : public Service<Files> {
public:
    Files(std::string assetFolder, std::string dataFolder);

    /// The path of an asset. One that isn't there is reported as missing.
    std::optional<std::string> find(std::string_view name);
    std::optional<std::string> read(std::string_view name);
    /// The path of a file in the data folder; empty where there is no such folder.
    std::string writablePath(std::string_view name) const;

    /// Logs, once for each name, that something the game asked for is absent or damaged.
    void reportMissing(std::string_view name, std::string_view why);

    const NameSet& missing() const { return missing_; }

private:
    std::string assetFolder_, dataFolder_;
    NameSet missing_;
    NameSet found_;  ///< Need not be looked for on disk again.
};

inline Files& files() { return Files::get(); }

}  // namespace engine

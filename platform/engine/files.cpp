#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/isolated_names.h"
#include "engine/log.h"

namespace engine {
namespace {

/// Why no private folder was made, as a clause that follows "as".
std::string failureOf(const std::vector<PrivateFolder::Refusal>& refusals) {
    std::string failure = "no folder of the game's own could be made for it";
    const char* joint = "";
    for (const auto& [place, reason] : refusals)
        failure += fmt::format("{} in {} ({})", std::exchange(joint, ", nor"), isolatedPath(place), reason);
    return failure;
}

}  // namespace

Files::Files(std::string assetFolder, std::string dataFolder, bool mayWriteData)
    : assetFolder_(std::move(assetFolder)), dataFolder_(std::move(dataFolder)), mayWriteData_(mayWriteData) {}

std::optional<std::string> Files::find(std::string_view name) {
    std::string path = fmt::format("{}/{}", assetFolder_, name);
    if (found_.contains(name)) return path;
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) {
        reportMissing(name, "is not among the assets");
        return std::nullopt;
    }
    found_.emplace(name);
    return path;
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto path = find(name);
    if (!path) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(*path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

std::string Files::writablePath(std::string_view name) const {
    return dataFolder_.empty() ? std::string() : fmt::format("{}/{}", dataFolder_, name);
}

std::string Files::workingPath(std::string_view name) {
    if (mayWriteData_) return writablePath(name);
    if (!privateFolder_) {
        privateFolder_.emplace(privatePlaces(), PrivateFolder::Kind::WorkingFiles);
        // Any name that another place gives could be taken first by another account, with a link to a file of this
        // user's, so there is no path at all, and the caller says why nothing was made.
        if (privateFolder_->path().empty()) {
            workingFailure_ = failureOf(privateFolder_->refusals());
            privateFolder_.reset();
            return {};
        }
    }
    return fmt::format("{}/{}", privateFolder_->path(), name);
}

bool mayWrite(const std::string& path, int mode) { return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0; }

void Files::reportMissing(std::string_view name, std::string_view why) {
    if (missing_.emplace(name).second) logError("\"{}\" {}", name, why);
}

}  // namespace engine

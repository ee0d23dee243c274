#include "engine/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

Files::Files(std::string assetFolder, std::string dataFolder)
    : assetFolder_(std::move(assetFolder)), dataFolder_(std::move(dataFolder)) {}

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

void Files::reportMissing(std::string_view name, std::string_view why) {
    if (missing_.emplace(name).second) logError("\"{}\" {}", name, why);
}

}  // namespace engine

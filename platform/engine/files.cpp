#include "engine/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

std::string privateName(const std::filesystem::path& place) {
    return place / fmt::format("{}-XXXXXX", program_invocation_short_name);
}

std::filesystem::path temporaryFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error || !folder.is_absolute() ? "/tmp" : folder;
}

/// A new folder that only this user may enter, named after the program, in the first of the places that takes one.
std::optional<std::string> makePrivateFolder() {
    std::vector<std::filesystem::path> places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && std::filesystem::path(runtime).is_absolute())
        places.emplace_back(runtime);
    places.push_back(temporaryFolder());
    std::string failures;
    for (const auto& place : places) {
        std::string name = privateName(place);
        if (mkdtemp(name.data())) return name;  // Of mode 0700.
        failures += fmt::format("; in {}: {}", place.string(), std::strerror(errno));
    }
    logError("cannot make a folder for working files{}", failures);
    return std::nullopt;
}

}  // namespace

Files::Files(std::string assetFolder, std::string dataFolder, bool mayWriteData)
    : assetFolder_(std::move(assetFolder)), dataFolder_(std::move(dataFolder)), mayWriteData_(mayWriteData) {}

Files::~Files() {
    std::error_code ignored;
    if (!privateFolder_.empty()) std::filesystem::remove_all(privateFolder_, ignored);
}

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
    if (privateFolder_.empty()) privateFolder_ = makePrivateFolder().value_or("");
    // Without a folder of its own the file goes to one that isn't there, so that it is written nowhere and the game
    // says that it could not be.
    return fmt::format("{}/{}", privateFolder_.empty() ? privateName(temporaryFolder()) : privateFolder_, name);
}

void Files::reportMissing(std::string_view name, std::string_view why) {
    if (missing_.emplace(name).second) logError("\"{}\" {}", name, why);
}

}  // namespace engine

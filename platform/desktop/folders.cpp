#include "desktop/folders.h"

#include <cstdlib>
#include <fstream>

#include "engine/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path folderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path home() { return folderFrom("HOME", "."); }

/// The desktop keeps the user's folders in lines such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path configuredPicturesFolder() {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
    std::ifstream settings(folderFrom("XDG_CONFIG_HOME", home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kStart)) continue;
        const std::string value = line.substr(kStart.size(), line.find('"', kStart.size()) - kStart.size());
        return home() / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
    }
    return home() / "Pictures";
}

}  // namespace

fs::path findAssetFolder(const fs::path& chosen, const std::string& application) {
    std::error_code error;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share" / application / "assets";
    const fs::path folder = !chosen.empty()                      ? chosen
                            : fs::is_directory(installed, error) ? installed
                                                                 : prefix / "assets";
    if (!fs::is_directory(folder, error)) throw std::runtime_error("there is no assets folder at " + folder.string());
    return folder;
}

fs::path dataFolder(const std::string& application) {
    return folderFrom("XDG_DATA_HOME", home() / ".local/share") / application;
}

fs::path picturesFolder() { return folderFrom("XDG_PICTURES_DIR", configuredPicturesFolder()); }

SavedPicture copyUnderNewName(const fs::path& picture, const fs::path& folder, const std::string& stem) {
    std::error_code error;
    if (!fs::is_regular_file(picture, error)) {
        engine::logError("cannot save the picture {}: it is missing", picture.string());
        return {.failure =
                    fmt::format("The picture could not be saved, as it was not written to {}.", picture.string())};
    }
    fs::create_directories(folder, error);
    for (int number = 1; !error || error == std::errc::file_exists; ++number) {
        const fs::path copy = folder / fmt::format("{}-{}.png", stem, number);
        if (fs::copy_file(picture, copy, error)) return {.file = copy};
        // A copy cut short, as on a full disk, is no picture.
        if (std::error_code ignored; error != std::errc::file_exists) fs::remove(copy, ignored);
    }
    engine::logError("cannot save the picture in {}: {}", folder.string(), error.message());
    return {.failure = fmt::format("The picture could not be saved in {}: {}.", folder.string(), error.message())};
}

}  // namespace desktop

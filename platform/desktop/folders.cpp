#include "desktop/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/log.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path folderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

/// The account's home in the password database, where it has one that exists: accounts without one are given a
/// folder such as /nonexistent.
fs::path accountHome() {
    passwd entry{}, *found = nullptr;
    std::vector<char> strings(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
    if (getpwuid_r(geteuid(), &entry, strings.data(), strings.size(), &found) != 0 || !found || !entry.pw_dir)
        return {};
    std::error_code error;
    const fs::path folder = entry.pw_dir;
    return folder.is_absolute() && fs::is_directory(folder, error) ? folder : fs::path();
}

/// A path in the user's home; empty where the user has none.
fs::path inHome(const fs::path& name) {
    const fs::path home = folderFrom("HOME", accountHome());
    return home.empty() ? home : home / name;
}

/// The desktop keeps the user's folders in lines such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path configuredPicturesFolder() {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
    const fs::path settingsFolder = folderFrom("XDG_CONFIG_HOME", inHome(".config"));
    std::ifstream settings;
    if (!settingsFolder.empty()) settings.open(settingsFolder / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kStart)) continue;
        const std::string value = line.substr(kStart.size(), line.find('"', kStart.size()) - kStart.size());
        const fs::path rest = value.starts_with(kHome) ? value.substr(kHome.size()) : value;
        return rest.is_absolute() ? rest : inHome(rest);
    }
    return inHome("Pictures");
}

}  // namespace

fs::path findAssetFolder(const fs::path& chosen, const std::string& application,
                         std::span<const char* const> alwaysThere) {
    std::error_code error;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share" / application / "assets";
    const fs::path folder = !chosen.empty()                      ? chosen
                            : fs::is_directory(installed, error) ? installed
                                                                 : prefix / "assets";
    if (!fs::is_directory(folder, error)) throw std::runtime_error("there is no assets folder at " + folder.string());
    const auto isThere = [&](const char* name) { return fs::is_regular_file(folder / name, error); };
    if (!alwaysThere.empty() && std::ranges::none_of(alwaysThere, isThere)) {
        throw std::runtime_error("the folder " + folder.string() + " holds none of the game's pictures and sounds");
    }
    return folder;
}

fs::path dataFolder(const std::string& application) {
    const fs::path data = folderFrom("XDG_DATA_HOME", inHome(".local/share"));
    return data.empty() ? data : data / application;
}

fs::path picturesFolder() { return folderFrom("XDG_PICTURES_DIR", configuredPicturesFolder()); }

SavedPicture copyUnderNewName(const fs::path& picture, const fs::path& folder, const std::string& stem) {
    if (folder.empty()) {
        engine::logError("cannot save the picture: there is no home folder with a pictures folder");
        return {.failure = "The picture could not be saved, as there is no home folder to keep it in."};
    }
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

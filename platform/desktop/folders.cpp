/*
 * Works out where the program finds its assets and where the user's data and pictures belong. The
 * user's folders are looked up by one rule: an environment variable comes first, and a fallback is
 * called only when that gives no absolute path. Fallbacks chain, so a pictures folder may come
 * from the variable, then from the desktop's settings, then from the home, which itself may come
 * from the password database. An empty path means that no home was found and is passed up
 * unchanged, while a missing assets folder throws.
 */
#include "desktop/folders.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/isolated_names.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// The folder that a variable names, or where it names none, the fallback, which is worked out only then.
fs::path folderFrom(const char* variable, const std::function<fs::path()>& fallback) {
    const char* value = std::getenv(variable);
    // A relative value counts as unset, so the result never hangs on the working directory by way
    // of the variable.
    return value && fs::path(value).is_absolute() ? value : fallback();
}

/// A path in the user's home; empty where the user has none.
fs::path inHome(const fs::path& name) {
    const fs::path home = homeFolder();
    // Joined to an empty home, the name alone would be a path relative to the working directory.
    return home.empty() ? home : home / name;
}

/// The desktop keeps the user's folders in lines such as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path configuredPicturesFolder() {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"", kHome = "$HOME/";
    const fs::path settingsFolder = folderFrom("XDG_CONFIG_HOME", [] { return inHome(".config"); });
    std::ifstream settings;
    // Left unopened, the stream yields no lines, and the loop falls through to Pictures.
    if (!settingsFolder.empty()) settings.open(settingsFolder / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kStart)) continue;
        // For "$HOME/Bilder" the value starts at 18 and its closing quote is at 30, which leaves
        // 12 characters. Without a closing quote, the count is still huge and the rest of the line
        // is taken.
        const std::string value = line.substr(kStart.size(), line.find('"', kStart.size()) - kStart.size());
        const fs::path rest = value.starts_with(kHome) ? value.substr(kHome.size()) : value;
        return rest.is_absolute() ? rest : inHome(rest);
    }
    return inHome("Pictures");
}

}  // namespace

fs::path accountHome() {
    passwd entry{}, *found = nullptr;
    // sysconf gives -1 where it knows no limit, and the buffer then has 16384 bytes. The entry's
    // strings lie in this buffer, so it must outlive their use.
    std::vector<char> strings(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
    // An account that isn't in the database is no error: the call returns 0 and leaves `found`
    // null.
    if (getpwuid_r(geteuid(), &entry, strings.data(), strings.size(), &found) != 0 || !found || !entry.pw_dir)
        return {};
    std::error_code error;
    const fs::path folder = entry.pw_dir;
    return folder.is_absolute() && fs::is_directory(folder, error) ? folder : fs::path();
}

fs::path homeFolder(const std::function<fs::path()>& account) { return folderFrom("HOME", account); }

fs::path findAssetFolder(const fs::path& chosen, const std::string& application,
                         std::span<const char* const> alwaysThere) {
    std::error_code error;
    // A program at /usr/bin/game gives /usr as the prefix.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const fs::path installed = prefix / "share" / application / "assets";
    const fs::path folder = !chosen.empty()                      ? chosen
                            : fs::is_directory(installed, error) ? installed
                                                                 : prefix / "assets";
    // What helps: a folder given by hand may be the wrong one, and one that came with the game was damaged.
    const std::string remedy =
        !chosen.empty() ? "Check the folder given to --assets, or start the game without it"
                        : "Reinstall the game, or start it with --assets and the folder of its pictures and sounds";
    if (!fs::is_directory(folder, error))
        throw std::runtime_error(
            fmt::format("there is no assets folder at {}. {}", engine::isolatedPath(folder), remedy));
    const auto isThere = [&](const char* name) { return fs::is_regular_file(folder / name, error); };
    // One file of the list is enough, so a folder that lacks only some of them still passes.
    if (!alwaysThere.empty() && std::ranges::none_of(alwaysThere, isThere)) {
        throw std::runtime_error(fmt::format("the folder {} holds none of the game's pictures and sounds. {}",
                                             engine::isolatedPath(folder), remedy));
    }
    return folder;
}

fs::path dataFolder(const std::string& application) {
    const fs::path data = folderFrom("XDG_DATA_HOME", [] { return inHome(".local/share"); });
    return data.empty() ? data : data / application;
}

fs::path picturesFolder() { return folderFrom("XDG_PICTURES_DIR", configuredPicturesFolder); }

}  // namespace desktop

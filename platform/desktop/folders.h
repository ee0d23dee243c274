#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace desktop {

/// `chosen` if that is not empty; else the assets beside the running program, in a build tree or an installation.
/// Throws if there is no such folder, or if it holds none of the files `alwaysThere`, and so is not the application's;
/// what it throws says what to do about it.
std::filesystem::path findAssetFolder(const std::filesystem::path& chosen, const std::string& application,
                                      std::span<const char* const> alwaysThere = {});

/// The account's home in the password database, where it has one that exists: accounts without one are given a
/// folder such as /nonexistent. Empty where there is none.
std::filesystem::path accountHome();

/// HOME; or where that is not set, the home that `account` finds, which is asked only then.
std::filesystem::path homeFolder(const std::function<std::filesystem::path()>& account = accountHome);

/// The application's own folder among the user's data. Empty where the user has no home: HOME is not set, and the
/// account has no home folder either.
std::filesystem::path dataFolder(const std::string& application);

/// Empty where the user has no home.
std::filesystem::path picturesFolder();

}  // namespace desktop

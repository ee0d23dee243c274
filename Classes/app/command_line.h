#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace pomvale {

/// Refuses an empty name for a folder, which would stand for the working folder or, before a file's name, the root.
inline const CLI::Validator kNamedFolder(
    [](const std::string& name) { return name.empty() ? std::string("needs a folder's name, not an empty one") : ""; },
    "");

/// What the game and its driver say to --version.
constexpr const char* kVersionLine = "Pomvale " POMVALE_VERSION;

}  // namespace pomvale

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A name kept apart from the sentence that it is put into, in the direction of its own first letter, so that a name
/// written from right to left neither takes the sentence's words into its order nor is broken up by them.
std::string isolated(std::string_view name);

/// A path for a sentence: read from the left, folder after folder, as a file manager's path bar shows it, with each
/// folder's name in its own direction, and the whole kept apart from the sentence.
std::string isolatedPath(const std::filesystem::path& path);

/// The text without the marks that keep names apart, for what shows each line as it comes, as a terminal does, where
/// they would mean nothing.
std::string withoutIsolates(std::string_view text);

}  // namespace engine

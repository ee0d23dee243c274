#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The functions that reach the system throw when it refuses.

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view content);

/// Runs a program, without a shell, on the given standard input. Returns its standard output.
std::string runProgram(const std::vector<std::string>& command, std::string_view input = {});

/// The pieces between separators, without surrounding blanks. Empty pieces are left out.
std::vector<std::string> split(std::string_view text, char separator = ' ');

}  // namespace bake

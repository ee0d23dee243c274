#pragma once

#include <filesystem>
#include <string>

namespace desktop {

struct SavedPicture {
    std::filesystem::path file;
    std::string failure;  ///< If it could not be saved: why, in a sentence for whoever plays.
};

/// Copies a picture into a folder as "STEM-N.png", with the first N that is free: a name that anything has, a file, a
/// folder or a link, even one that leads nowhere, is passed over and left as it is. Failure is also logged, and leaves
/// no copy.
SavedPicture copyUnderNewName(const std::filesystem::path& picture, const std::filesystem::path& folder,
                              const std::string& stem);

}  // namespace desktop

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// One piece of work. It is redone only when its recipe differs from the last run's, and reports failure by throwing.
struct Job {
    fs::path source;
    std::vector<std::string> outputs;
    std::string recipe;  ///< Everything that the outputs depend on.
    std::function<void(const fs::path& folder)> make;
};

using Jobs = std::vector<Job>;

/// Brings `folder` up to date on all cores, and removes the files that no job makes any more. Returns the errors.
std::vector<std::string> runJobs(const Jobs& jobs, const fs::path& folder);

}  // namespace bake

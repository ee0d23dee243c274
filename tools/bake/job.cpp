/*
 * Redoes the jobs whose outputs are out of date, spread over several threads, and records in a
 * manifest how each file was made. Two claims to one output name stop the run before anything is
 * written. Otherwise the old manifest decides which jobs run, the new one collects those that
 * succeeded, and names found only in the old one lose their files.
 */
#include "job.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "system.h"

namespace bake {
namespace {

/// The fingerprint of each output's recipe, by file name.
using Manifest = std::map<std::string, std::size_t>;

Manifest readManifest(const fs::path& file) {
    if (!fs::exists(file)) return {};
    // Text that does not parse gives a discarded value instead of an exception. That is no object,
    // so the manifest counts as empty and every job runs again.
    const auto json = nlohmann::json::parse(readFile(file), nullptr, false);
    return json.is_object() ? json.get<Manifest>() : Manifest{};
}

std::size_t fingerprint(const Job& job) {
    // The running program is part of each fingerprint, so a rebuilt tool redoes everything. It is
    // read and hashed once, however many workers ask.
    static const std::size_t tool = std::hash<std::string>{}(readFile("/proc/self/exe"));
    return tool ^ std::hash<std::string>{}(job.recipe);
}

bool isUpToDate(const Job& job, const Manifest& manifest, const fs::path& folder) {
    return std::ranges::all_of(job.outputs, [&](const std::string& name) {
        const auto entry = manifest.find(name);
        return entry != manifest.end() && entry->second == fingerprint(job) && fs::exists(folder / name);
    });
}

std::vector<std::string> findClashes(const Jobs& jobs) {
    std::vector<std::string> errors;
    std::map<std::string, fs::path> sources;
    for (const Job& job : jobs) {
        for (const std::string& name : job.outputs) {
            if (const auto [first, isNew] = sources.emplace(name, job.source); !isNew) {
                errors.push_back(
                    fmt::format("{}: \"{}\" is also defined in {}", job.source.string(), name, first->second.string()));
            }
        }
    }
    return errors;
}

void onAllCores(const Jobs& jobs, const std::function<void(const Job&)>& work) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence the lower bound. The threads are declared after the
    // counter, so they are joined before it goes away.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each fetch of the counter hands out a different index, so no job is taken twice.
            for (std::size_t i = next++; i < jobs.size(); i = next++) work(jobs[i]);
        });
    }
}

}  // namespace

std::vector<std::string> runJobs(const Jobs& jobs, const fs::path& folder) {
    std::vector<std::string> errors = findClashes(jobs);
    if (!errors.empty()) return errors;

    // The suffix is added to the folder's own name: assets gives assets.manifest.json, beside the
    // folder and not among its files.
    const fs::path manifestFile = fs::path(folder) += ".manifest.json";
    const Manifest before = readManifest(manifestFile);
    Manifest after;
    std::mutex mutex;
    fs::create_directories(folder);

    onAllCores(jobs, [&](const Job& job) {
        try {
            if (!isUpToDate(job, before, folder)) {
                for (const std::string& name : job.outputs) fs::create_directories((folder / name).parent_path());
                job.make(folder);
            }
            // Taken only after the work is done, so that jobs run side by side and wait just to
            // record their result.
            const std::scoped_lock lock(mutex);
            for (const std::string& name : job.outputs) after[name] = fingerprint(job);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            errors.push_back(fmt::format("{}: \"{}\": {}", job.source.string(), job.outputs.front(), error.what()));
        }
    });

    for (const auto& [name, unused] : before) {
        // A failed job is missing from the new manifest too, so its earlier files go as well, and
        // it runs again next time.
        if (!after.contains(name)) fs::remove(folder / name);
    }
    writeFile(manifestFile, nlohmann::json(after).dump());
    return errors;
}

}  // namespace bake

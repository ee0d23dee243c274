#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/isolated_names.h"

namespace engine {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return instance;
}

}  // namespace

void setVerboseLog(bool verbose) { logger().set_level(verbose ? spdlog::level::debug : spdlog::level::info); }

bool isLogVerbose() { return logger().should_log(spdlog::level::debug); }

void writeLog(LogLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn, spdlog::level::err};
    // A terminal or a journal shows a line as it comes, and the marks that keep names apart in a sentence mean nothing
    // there.
    logger().log(kLevels[int(level)], withoutIsolates(line));
}

}  // namespace engine

#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

/// Errors and warnings always go to standard error; the other lines only when verbose.
void setVerboseLog(bool verbose);
bool isLogVerbose();
void writeLog(LogLevel level, std::string_view line);

template <class... Values>
void logDebug(fmt::format_string<Values...> format, Values&&... values) {
    if (isLogVerbose()) writeLog(LogLevel::Debug, fmt::format(format, std::forward<Values>(values)...));
}

/// Something that the user should know, though the game goes on as well as it can.
template <class... Values>
void logWarning(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logError(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace engine

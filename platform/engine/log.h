#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

/// Errors always go to standard error; the other lines only when verbose.
void setVerboseLog(bool verbose);
bool isLogVerbose();
void writeLog(bool isError, std::string_view line);

template <class... Values>
void logDebug(fmt::format_string<Values...> format, Values&&... values) {
    if (isLogVerbose()) writeLog(false, fmt::format(format, std::forward<Values>(values)...));
}

template <class... Values>
void logError(fmt::format_string<Values...> format, Values&&... values) {
    writeLog(true, fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace engine

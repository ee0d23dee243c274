#include "engine/isolated_names.h"

#include <algorithm>

namespace engine {
namespace {

// Unicode's isolates, in UTF-8: left to right, first strong, and their end.
constexpr std::string_view kLeftToRight = "\u2066", kFirstStrong = "\u2068", kEnd = "\u2069";

}  // namespace

std::string isolated(std::string_view name) {
    std::string text(kFirstStrong);
    text += name;
    return text += kEnd;
}

std::string isolatedPath(const std::filesystem::path& path) {
    const std::string_view whole = path.native();
    std::string text(kLeftToRight);
    for (std::size_t at = 0; at <= whole.size();) {
        const std::size_t slash = std::min(whole.find('/', at), whole.size());
        if (slash > at) text += isolated(whole.substr(at, slash - at));
        if (slash < whole.size()) text += '/';
        at = slash + 1;
    }
    return text += kEnd;
}

std::string withoutIsolates(std::string_view text) {
    // Each mark is three bytes, of which the first two are those of the other marks too.
    constexpr std::string_view kLead = "\u2066";
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isMark = text.substr(at, 2) == kLead.substr(0, 2) && at + 2 < text.size() &&
                            static_cast<unsigned char>(text[at + 2]) >= 0xA6 &&
                            static_cast<unsigned char>(text[at + 2]) <= 0xA9;
        if (isMark) at += 2;
        else plain += text[at];
    }
    return plain;
}

}  // namespace engine

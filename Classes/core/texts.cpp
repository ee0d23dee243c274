/*
 * Loads the table of texts into `globals.towerPositions`, and turns language codes into the
 * numbers that `LanguageID` and the store hold. Looking up a text settles the language first but
 * returns the English line, so the language shows in the choice of font and not in the words.
 */
#include "core/texts.h"

#include <algorithm>

#include "core/globals.h"
#include "core/store_keys.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/property_list.h"

namespace pomvale {
namespace {

constexpr const char* kTable = "MultiLanguage.plist";

// A code's place here is its language number, \"fr\" being 19. Stored choices and the language
// popup use these numbers, so a code put in the middle would shift their meaning.
constexpr std::array<std::string_view, 55> kLanguageCodes{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh",
};

}  // namespace

void loadTexts() {
    const nlohmann::json table = readPropertyList(kTable);
    for (const auto& [key, lines] : table.items()) {
        // Entries that are not lists of strings are passed over, as they could not be converted to
        // lines.
        if (lines.is_array() && std::ranges::all_of(lines, &nlohmann::json::is_string))
            globals.towerPositions[key] = lines;
    }
}

void settleLanguage() {
    globals.LanguageID = store().getBool(keys::kHasChosenLanguage) ? store().getInt(keys::kChosenLanguage) : kEnglish;
}

bool isEnglish() { return globals.LanguageID == kEnglish; }

std::string QelMultiLanguageString(std::string_view key) {
    // This overwrites `LanguageID` on every lookup, so a language set there without being stored
    // does not last.
    settleLanguage();
    const auto entry = globals.towerPositions.find(key);
    if (entry != globals.towerPositions.end() && entry->second.size() > kEnglish) return entry->second[kEnglish];
    // An empty table is not reported here, or each text would bring a report of its own.
    if (!globals.towerPositions.empty())
        files().reportMissing(fmt::format("{}: {}", kTable, key), "has no English line");
    return std::string(key);
}

TextStyle localStyle(std::string font, float size, Color color) {
    return {.font = std::move(font), .size = size, .isSystemFont = !isEnglish(), .color = color};
}

int languageIndex(std::string_view code) {
    const auto entry = std::ranges::find(kLanguageCodes, code);
    return entry == kLanguageCodes.end() ? kEnglish : int(entry - kLanguageCodes.begin());
}

int deviceLanguageIndex() { return languageIndex(host().languageCode()); }

}  // namespace pomvale

#pragma once

#include "core/prelude.h"

namespace pomvale {

void loadTexts();
/// Sets `LanguageID` to the stored choice, or to English.
void settleLanguage();
bool isEnglish();

/// The English line of a text, whatever the language; the key itself if the table has none.
std::string QelMultiLanguageString(std::string_view key);

/// The font file in English, and the system font of that name in other languages.
TextStyle localStyle(std::string font, float size, Color color = kWhite);

/// The language index of a two-letter code; English if it is unknown.
int languageIndex(std::string_view code);
int deviceLanguageIndex();

}  // namespace pomvale

#include "desktop/box/box_words.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <hb.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/isolated_names.h"

namespace pomvale {
namespace {

using desktop::BoxWords;
using testing::HasSubstr;
using testing::Not;

const BoxWords::Style kText{.pixels = 21};

/// A stretch of laid-out words that one font draws, and the glyphs it draws them with, left to right.
struct FontRun {
    std::size_t at;  ///< Where its text begins, in bytes.
    std::string text, family;
    PangoFont* font;
    std::vector<std::pair<PangoGlyph, int>> glyphs;  ///< Each glyph with where it begins, in Pango's units.
};

std::vector<FontRun> runsOf(const BoxWords& words) {
    std::vector<FontRun> runs;
    const std::string_view text = pango_layout_get_text(words.layout());
    PangoLayoutIter* at = pango_layout_get_iter(words.layout());
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(at);
        if (!run) continue;
        PangoFontDescription* font = pango_font_describe(run->item->analysis.font);
        FontRun found{std::size_t(run->item->offset),
                      std::string(text.substr(std::size_t(run->item->offset), std::size_t(run->item->length))),
                      pango_font_description_get_family(font),
                      run->item->analysis.font,
                      {}};
        pango_font_description_free(font);
        PangoRectangle place{};
        pango_layout_iter_get_run_extents(at, nullptr, &place);
        int x = place.x;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
            found.glyphs.emplace_back(glyph.glyph, x + glyph.geometry.x_offset);
            x += glyph.geometry.width;
        }
        runs.push_back(std::move(found));
    } while (pango_layout_iter_next_run(at));
    pango_layout_iter_free(at);
    return runs;
}

/// The glyph that a font has for a letter alone.
PangoGlyph glyphOf(PangoFont* font, hb_codepoint_t letter) {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(pango_font_get_hb_font(font), letter, &glyph);
    return PangoGlyph(glyph);
}

/// Where the letter at `index` bytes of the text lies across, in Pango's units.
int xOf(const BoxWords& words, int index) {
    PangoRectangle place{};
    pango_layout_index_to_pos(words.layout(), index, &place);
    return std::min(place.x, place.x + place.width);
}

/// The desktop's language for as long as it lives, as its variables name it.
class Language {
public:
    explicit Language(const char* locale) {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            kept_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
        setenv("LANG", locale, 1);
    }
    Language(const Language&) = delete;
    ~Language() {
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (kept_[i]) setenv(kVariables[i], kept_[i]->c_str(), 1);
            else unsetenv(kVariables[i]);
        }
    }

private:
    static constexpr const char* kVariables[]{"LANGUAGE", "LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::optional<std::string>> kept_;
};

// The box's own letters come first, for what they have; every other letter, a tab too, is drawn in a font that has
// it, and not as a square.
TEST(BoxWords, DrawsEachLetterInAFontThatHasItAndItsOwnFirst) {
    const std::vector<FontRun> latin = runsOf(BoxWords("Pomvale: OK", kText));
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_EQ(latin[0].family, desktop::kBoxFamily);
    for (const char* name :
         {"Изображения", "Εικόνες", "画像", "写真", "🦊", "תמונות שלי", "الصور", "चित्र हिन्दी", "사진", "a\tb"}) {
        const std::vector<FontRun> runs = runsOf(BoxWords(name, kText));
        for (const FontRun& run : runs) {
            for (const auto& [glyph, x] : run.glyphs) {
                EXPECT_FALSE(glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    << name << ": a square for U+" << std::hex << (glyph & ~PANGO_GLYPH_UNKNOWN_FLAG) << " in "
                    << run.family;
            }
        }
    }
}

// Hebrew and Arabic are read from right to left, in a line of their own or within a line of Latin; the Latin about
// them is read from left to right.
TEST(BoxWords, SetsHebrewAndArabicFromRightToLeft) {
    for (const std::string word : {"תמונות", "الصور"}) {
        for (const std::string& before : {std::string(), std::string("/dev/null/")}) {
            const BoxWords words(before + word + " OK", kText);
            const int first = int(before.size()), last = first + int(word.size()) - 2;  // each letter is 2 bytes
            EXPECT_GT(xOf(words, first), xOf(words, last)) << before + word;
            if (!before.empty()) {
                EXPECT_LT(xOf(words, 0), xOf(words, 1)) << before + word;
            }
        }
    }
}

// A Devanagari vowel sign that is written after its consonant stands left of it, and a consonant with a virama joins
// the next in a conjunct, with no virama shown.
TEST(BoxWords, ShapesDevanagari) {
    const std::vector<FontRun> ki = runsOf(BoxWords("कि", kText));
    ASSERT_EQ(ki.size(), 1u);
    const PangoGlyph ka = glyphOf(ki[0].font, U'\u0915'), sign = glyphOf(ki[0].font, U'\u093F');
    std::optional<int> kaAt, signAt;
    for (const auto& [glyph, x] : ki[0].glyphs) (glyph == ka ? kaAt : signAt) = x;
    ASSERT_TRUE(kaAt && signAt) << "drawn in " << ki[0].family;
    EXPECT_NE(sign, 0u) << "no vowel sign in " << ki[0].family;
    EXPECT_LT(*signAt, *kaAt) << "the vowel sign stands after its consonant, in " << ki[0].family;

    const std::vector<FontRun> nda = runsOf(BoxWords("न्द", kText));
    ASSERT_EQ(nda.size(), 1u);
    const PangoGlyph virama = glyphOf(nda[0].font, U'\u094D');
    for (const auto& [glyph, x] : nda[0].glyphs) EXPECT_NE(glyph, virama) << "a virama shown in " << nda[0].family;
    EXPECT_LT(nda[0].glyphs.size(), 3u) << "no conjunct in " << nda[0].family;
}

// A word is drawn in one font, chosen for the desktop's language, where that font has all its letters: neither a
// Japanese word of kanji and katakana nor a Chinese word is drawn in letters of two fonts, though a letter taken alone
// may be found first in another, as a Korean font that has the katakana and some of the Chinese letters, and not all.
TEST(BoxWords, DrawsAWordInOneFontForTheDesktopsLanguage) {
    for (const auto& [locale, text] : {std::pair{"ja_JP.UTF-8", "写真フォルダ 图片文件夹"},
                                       {"zh_CN.UTF-8", "图片文件夹"},
                                       {"ko_KR.UTF-8", "사진 图片文件夹"},
                                       {"C.UTF-8", "写真フォルダ"}}) {
        const Language language(locale);
        const std::string line = std::string("/home/sam/") + text;
        std::map<std::size_t, std::set<std::string>> families;  // by where each word begins
        for (const FontRun& run : runsOf(BoxWords(line, kText))) {
            if (run.text.find_first_of("/ ") == std::string::npos)
                families[line.rfind(' ', run.at) + 1].insert(run.family);
        }
        for (const auto& [at, fonts] : families) {
            EXPECT_EQ(fonts.size(), 1u) << line.substr(at) << " under " << locale << " in " << fonts.size()
                                        << " fonts, the first " << *fonts.begin();
        }
    }
}

// A symbol or an emoji glued to a word leaves the word's letters in the box's own font, and an emoji that the colour
// font has is drawn in it, in colour.
TEST(BoxWords, LeavesAWordsLettersAloneBesideAnEmoji) {
    for (const std::string emoji : {"✅", "❤️", "✔️", "📷"}) {
        for (const std::string word : {"Sommerfotos", "ok"}) {
            const std::vector<FontRun> runs = runsOf(BoxWords(word + emoji, kText));
            ASSERT_FALSE(runs.empty());
            EXPECT_EQ(runs.front().text, word) << word + emoji << " in " << runs.front().family;
            EXPECT_EQ(runs.front().family, desktop::kBoxFamily) << word + emoji;
            EXPECT_EQ(runs.back().family, "Noto Color Emoji") << word + emoji;
        }
    }
}

// A path is read from the left, folder after folder, whatever the direction of each folder's name, which is read in
// its own: two Hebrew folders stand in their order, and a folder of two Hebrew words reads from the right.
TEST(BoxWords, ReadsAPathFolderByFolder) {
    const struct {
        std::string path;
        std::vector<std::string> fromTheLeft;
    } kPaths[]{{"/home/user/תמונות/שלי/2026", {"user", "תמונות", "שלי", "2026", "Not"}},
               {"/home/user/תמונות שלי/2026", {"user", "שלי", "תמונות", "2026", "Not"}}};
    for (const auto& [path, fromTheLeft] : kPaths) {
        const std::string line =
            "The picture could not be saved in " + engine::isolatedPath(path) + ": Not a directory.";
        const BoxWords words(line, kText);
        // Where a word's first and last letters lie across, each of the Hebrew ones 2 bytes.
        const auto span = [&](const std::string& word) {
            const int first = int(line.find(word)), last = first + int(word.size()) - (word[0] & 0x80 ? 2 : 1);
            return std::pair{xOf(words, first), xOf(words, last)};
        };
        for (std::size_t i = 0; i + 1 < fromTheLeft.size(); ++i) {
            const auto [left, right] = std::minmax({span(fromTheLeft[i]).first, span(fromTheLeft[i]).second});
            const auto [nextLeft, nextRight] =
                std::minmax({span(fromTheLeft[i + 1]).first, span(fromTheLeft[i + 1]).second});
            EXPECT_LT(right, nextLeft) << path << ": " << fromTheLeft[i] << " is not left of " << fromTheLeft[i + 1];
        }
        EXPECT_GT(span("תמונות").first, span("תמונות").second) << path << ": a Hebrew name from the left";
    }
}

TEST(BoxWords, TakesTheDesktopsLanguageFromItsVariables) {
    {
        const Language language("ja_JP.UTF-8");
        EXPECT_EQ(desktop::desktopLanguage(), "ja-jp");
        setenv("LANGUAGE", "zh_CN:en", 1);
        EXPECT_EQ(desktop::desktopLanguage(), "zh-cn");
    }
    const Language language("C.UTF-8");
    EXPECT_EQ(desktop::desktopLanguage(), "");
}

/// What a command prints on its standard output.
std::string printed(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) text += char(letter);
    pclose(pipe);
    return text;
}

// A package of the program depends on what the program names, and so on the libraries that lay out its boxes' words.
// What they keep goes with the process at its end: their resets of it, which abort where a font is still held, are
// for leak checkers alone.
TEST(BoxWords, AreLaidOutByLibrariesThatTheProgramNamesAndLeavesWhatTheyKeepToItsEnd) {
    const std::string named = printed("objdump -p '" POMVALE_GAME "'");
    for (const char* library : {"libpango-1.0.so", "libpangocairo-1.0.so", "libfontconfig.so", "libcairo.so"})
        EXPECT_THAT(named, testing::ContainsRegex(std::string("NEEDED +") + library)) << library;
    const std::string called = printed("nm -D --undefined-only '" POMVALE_GAME "'");
    ASSERT_THAT(called, HasSubstr("pango_layout_new"));
    EXPECT_THAT(called, Not(HasSubstr("FcFini")));
    EXPECT_THAT(called, Not(HasSubstr("cairo_debug_reset_static_data")));
}

/// The columns from the first to the last with ink, or {-1, -1} where there is none.
std::pair<int, int> inkColumns(SDL_Surface* ink) {
    std::pair<int, int> columns{-1, -1};
    for (int x = 0; x < ink->w; ++x) {
        for (int y = 0; y < ink->h; ++y) {
            const Uint32 pixel = static_cast<const Uint32*>(ink->pixels)[y * ink->pitch / 4 + x];
            if ((pixel >> 24) < 128) continue;
            if (columns.first < 0) columns.first = x;
            columns.second = x;
            break;
        }
    }
    return columns;
}

// What is drawn is as wide as what was measured, and lies where it was measured, in every script and direction.
TEST(BoxWords, DrawsAsWideAsItMeasures) {
    for (const char* line : {"The picture could not be saved.", "/dev/null/תמונות שלי", "/dev/null/الصور",
                             "/dev/null/चित्र हिन्दी", "图片文件夹 写真フォルダ", "HHHH"}) {
        for (const float pixels : {13.0f, 21.0f, 42.0f}) {
            const BoxWords words(line, {.pixels = pixels});
            const BoxWords::Drawn drawn = words.draw({0, 0, 0, 255});
            ASSERT_TRUE(drawn.ink) << line;
            const auto [first, last] = inkColumns(drawn.ink.get());
            const int left = drawn.offset.x + first, right = drawn.offset.x + last + 1;
            // A letter's ink lies within its advance, but for a pixel or two of its side bearing.
            const int bearing = int(pixels / 5) + 1;
            EXPECT_TRUE(left >= -1 && left <= bearing && right <= words.size().x + 1 &&
                        right >= words.size().x - bearing)
                << line << " at " << pixels << " pixels: ink from " << left << " to " << right << " of "
                << words.size().x;
        }
    }
}

}  // namespace
}  // namespace pomvale

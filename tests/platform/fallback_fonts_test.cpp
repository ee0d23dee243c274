#include "desktop/fallback_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace desktop {
extern const std::span<const unsigned char> kBoxFontRegular;
}

namespace pomvale {
namespace {

using desktop::FallingBackFont;
using desktop::SurfaceHandle;

/// SDL's letters held open for a test.
struct Letters {
    Letters() { TTF_Init(); }
    ~Letters() { TTF_Quit(); }
};

/// The box's own letters at a size in pixels, which lack all but Latin.
TTF_Font* ownFont(int size) {
    const auto bytes = desktop::kBoxFontRegular;
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size);
}

std::vector<Uint32> lettersOf(const std::string& text) {
    std::vector<Uint32> letters;
    for (std::int32_t at = 0, length = std::int32_t(text.size()); at < length;) {
        UChar32 letter = 0;
        U8_NEXT(text.data(), at, length, letter);
        letters.push_back(Uint32(letter));
    }
    return letters;
}

Uint8 alphaAt(SDL_Surface* ink, int x, int y) {
    const auto* row = static_cast<const Uint8*>(ink->pixels) + y * ink->pitch;
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], ink->format, &r, &g, &b, &a);
    return a;
}

/// The rows from the first to the last with ink between these columns, or {-1, -1} where there is none.
std::pair<int, int> inkRows(SDL_Surface* ink, int from, int to) {
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < ink->h; ++y) {
        for (int x = from; x < to; ++x) {
            if (alphaAt(ink, x, y) < 128) continue;
            if (rows.first < 0) rows.first = y;
            rows.second = y;
            break;
        }
    }
    return rows;
}

/// How many pixels of two pictures of ink differ, in ink or not; a picture of another size differs in all of them.
int differences(SDL_Surface* one, SDL_Surface* other) {
    if (one->w != other->w || one->h != other->h) return one->w * one->h + 1;
    int found = 0;
    for (int y = 0; y < one->h; ++y)
        for (int x = 0; x < one->w; ++x) found += (alphaAt(one, x, y) >= 128) != (alphaAt(other, x, y) >= 128);
    return found;
}

constexpr SDL_Color kBlack{0, 0, 0, 255};

// Each of these is drawn in one font of the system that has all its letters, and not in the squares that the box's
// own font draws for them.
TEST(FallingBackFont, DrawsTheLettersThatItsFontLacksInAFontThatHasThem) {
    const Letters letters;
    FallingBackFont font(ownFont(21), 21, false);
    for (const char* word : {"Изображения", "Εικόνες", "画像", "写真", "🦊📷"}) {
        const std::vector<FallingBackFont::Run> runs = font.runsOf(word);
        ASSERT_EQ(runs.size(), 1u) << word;
        EXPECT_NE(runs[0].font, font.own()) << word;
        for (const Uint32 letter : lettersOf(word)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(runs[0].font, letter)) << word << ": U+" << std::hex << letter;
        }
        for (const Uint32 letter : lettersOf(word)) {
            const SurfaceHandle square(TTF_RenderGlyph32_Blended(font.own(), letter, kBlack));
            const SurfaceHandle drawn(TTF_RenderGlyph32_Blended(runs[0].font, letter, kBlack));
            ASSERT_TRUE(square && drawn);
            EXPECT_GT(differences(square.get(), drawn.get()), 10) << word << ": U+" << std::hex << letter;
        }
    }
}

/// The families of the font among `fonts` that fontconfig matches best for a plain or bold sans-serif with this letter,
/// where one has it.
std::vector<std::string> matchedFamilies(FcConfig* fonts, Uint32 letter, bool bold) {
    std::vector<std::string> families;
    FcCharSet* letters = FcCharSetCreate();
    FcCharSetAddChar(letters, letter);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, letters);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(fonts, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result{};
    FcPattern* match = FcFontMatch(fonts, pattern, &result);
    FcCharSet* has = nullptr;
    if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, letter)) {
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            families.emplace_back(reinterpret_cast<const char*>(family));
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcCharSetDestroy(letters);
    return families;
}

// A letter is drawn in the font that fontconfig finds best for it, plain or bold, however many letters came before it
// in other fonts.
TEST(FallingBackFont, DrawsEachLetterInTheFontThatFontconfigFindsForIt) {
    const Letters letters;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> fonts(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    for (const bool bold : {false, true}) {
        FallingBackFont font(ownFont(21), 21, bold);
        for (const char* letter : {"Ж", "λ", "画", "写", "ア", "한", "א", "ب", "क", "ก", "🦊", "😀", "∑", "→"}) {
            const Uint32 code = lettersOf(letter).at(0);
            const std::vector<std::string> families = matchedFamilies(fonts.get(), code, bold);
            const std::vector<FallingBackFont::Run> runs = font.runsOf(letter);
            ASSERT_EQ(runs.size(), 1u) << letter;
            if (families.empty() || TTF_GlyphIsProvided32(font.own(), code)) continue;
            const std::string drawnIn = TTF_FontFaceFamilyName(runs[0].font);
            EXPECT_NE(std::find(families.begin(), families.end(), drawnIn), families.end())
                << letter << (bold ? " in bold" : "") << " is drawn in " << drawnIn << ", and fontconfig finds "
                << families.front();
        }
    }
}

// What the box's font has stays in it, so that the game's own words keep their letters; a mark or a joiner stays with
// its letter; and nothing of the line is lost, not even a byte that is not UTF-8.
TEST(FallingBackFont, KeepsItsOwnLettersAndEachMarkWithItsLetter) {
    const Letters letters;
    FallingBackFont font(ownFont(21), 21, false);
    struct Case {
        const char* line;
        std::vector<std::pair<std::string, bool>> runs;  ///< Each run's text, and whether the own font draws it.
    };
    for (const auto& [line, expected] : {
             Case{"/home/masha/Изображения: Not a directory",
                  {{"/home/masha/", true}, {"Изображения", false}, {": Not a directory", true}}},
             Case{"Cafe\u0301 Й", {{"Cafe\u0301 ", true}, {"\u0419", false}}},
             Case{"И\u0306 and Ε\u0301", {{"И\u0306", false}, {" and ", true}, {"Ε\u0301", false}}},
             // A thumb of one skin, and a family joined in one picture.
             Case{"👍🏽 👨‍👩‍👧", {{"👍🏽", false}, {" ", true}, {"👨‍👩‍👧", false}}},
             Case{"\u0301a\xff\xe2\x82", {{"\u0301a\xff\xe2\x82", true}}},
             Case{"", {}},
         }) {
        std::vector<std::pair<std::string, bool>> runs;
        for (const FallingBackFont::Run& run : font.runsOf(line))
            runs.emplace_back(std::string(run.text), run.font == font.own());
        EXPECT_EQ(runs, expected) << line;
        const FallingBackFont::Drawn drawn = font.draw(line, kBlack);
        EXPECT_EQ(drawn.ink ? drawn.ink->w : 0, font.sizeOf(line).x) << line;
    }
}

// The runs of a line lie side by side on one baseline, as wide as the line is measured, with a picture of an emoji
// drawn at the line's height, whatever the size of the pictures in its font.
TEST(FallingBackFont, SetsItsRunsSideBySideOnOneBaseline) {
    const Letters letters;
    for (const int size : {21, 60}) {
        FallingBackFont font(ownFont(size), size, false);
        // A Latin H and a Cyrillic one, which both stand on the baseline, and a fox.
        const std::string line = "H\u041d🦊";
        const std::vector<FallingBackFont::Run> runs = font.runsOf(line);
        ASSERT_EQ(runs.size(), 3u);
        const FallingBackFont::Drawn drawn = font.draw(line, kBlack);
        ASSERT_TRUE(drawn.ink);
        EXPECT_EQ(drawn.ink->w, font.sizeOf(line).x) << "drawn wider or narrower than measured";
        std::vector<int> edges{0};
        for (const auto& run : runs) edges.push_back(edges.back() + font.sizeOf(run.text).x);
        ASSERT_EQ(edges.back(), drawn.ink->w);
        const auto latin = inkRows(drawn.ink.get(), edges[0], edges[1]);
        const auto cyrillic = inkRows(drawn.ink.get(), edges[1], edges[2]);
        const auto fox = inkRows(drawn.ink.get(), edges[2], edges[3]);
        EXPECT_NEAR(cyrillic.second, latin.second, 1) << "not on one baseline at " << size << " pixels";
        const int lineHeight = TTF_FontHeight(font.own());
        EXPECT_TRUE(fox.first >= 0 && fox.second - fox.first + 1 > lineHeight / 2 &&
                    fox.second - fox.first < lineHeight + drawn.rise)
            << "the fox is " << fox.second - fox.first + 1 << " pixels high on a line of " << lineHeight;
    }
}

}  // namespace
}  // namespace pomvale

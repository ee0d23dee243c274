#include "desktop/box/box_words.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace desktop {

namespace {

using DescriptionHandle = Owned<PangoFontDescription, pango_font_description_free>;
using CairoHandle = Owned<cairo_t, cairo_destroy>;
using CairoSurfaceHandle = Owned<cairo_surface_t, cairo_surface_destroy>;

/// Straight colours from cairo's, which are multiplied by their alpha, as SDL blends them.
SurfaceHandle unmultiplied(cairo_surface_t* image) {
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    SurfaceHandle ink(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!ink) return ink;
    const auto* from = cairo_image_surface_get_data(image);
    const int fromPitch = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + y * fromPitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(ink->pixels) + y * ink->pitch);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = in[x], alpha = pixel >> 24;
            if (alpha == 0 || alpha == 255) {
                out[x] = alpha == 0 ? 0 : pixel;
                continue;
            }
            const auto straight = [&](int shift) { return (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
            out[x] = alpha << 24 | straight(16) << 16 | straight(8) << 8 | straight(0);
        }
    }
    return ink;
}

using FontRun = std::pair<int, PangoFont*>;

/// Where each stretch of a text that one font draws begins, and its font.
std::vector<FontRun> fontRuns(PangoLayout* layout) {
    std::vector<FontRun> runs;
    PangoLayoutIter* at = pango_layout_get_iter(layout);
    do {
        if (const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(at))
            runs.emplace_back(run->item->offset, run->item->analysis.font);
    } while (pango_layout_iter_next_run(at));
    pango_layout_iter_free(at);
    std::ranges::sort(runs, {}, &FontRun::first);
    return runs;
}

/// The family of the first of the fonts for `language` that has every letter of `word`, or empty where none does.
std::string familyWithAll(PangoLayout* layout, const PangoFontDescription* description, PangoLanguage* language,
                          std::string_view word) {
    struct Search {
        std::string_view word;
        std::string family;
    } search{word, {}};
    PangoFontset* fonts =
        pango_font_map_load_fontset(boxFonts(), pango_layout_get_context(layout), description, language);
    if (!fonts) return {};
    pango_fontset_foreach(
        fonts,
        [](PangoFontset*, PangoFont* font, gpointer data) -> gboolean {
            auto& [word, family] = *static_cast<Search*>(data);
            for (const char* letter = word.data(); letter < word.data() + word.size();
                 letter = g_utf8_next_char(letter))
                if (!pango_font_has_char(font, g_utf8_get_char(letter))) return false;
            const DescriptionHandle found(pango_font_describe(font));
            family = pango_font_description_get_family(found.get());
            return true;
        },
        &search);
    g_object_unref(fonts);
    return search.family;
}

/// Whether a letter belongs to the writing of Chinese, Japanese or Korean, whose fonts draw the same letters each in
/// the way of its own language: the ideographs, kana and Hangul, with the marks that join them, such as the long vowel
/// of katakana and the iteration mark.
bool isEastAsian(gunichar letter) {
    switch (g_unichar_get_script(letter)) {
        case G_UNICODE_SCRIPT_HAN:
        case G_UNICODE_SCRIPT_HIRAGANA:
        case G_UNICODE_SCRIPT_KATAKANA:
        case G_UNICODE_SCRIPT_HANGUL:
        case G_UNICODE_SCRIPT_BOPOMOFO: return true;
        default: return letter == U'\u30FC' || (letter >= U'\u3099' && letter <= U'\u309C');
    }
}

/// The stretches of a text, in bytes from its start to their end, that are written in the letters of `isEastAsian`.
std::vector<std::pair<std::size_t, std::size_t>> eastAsianWords(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    bool within = false;
    for (const char* letter = text.data(); letter < text.data() + text.size(); letter = g_utf8_next_char(letter)) {
        const auto at = std::size_t(letter - text.data());
        const bool eastAsian = isEastAsian(g_utf8_get_char(letter));
        if (eastAsian && !within) words.emplace_back(at, at);
        within = eastAsian;
        if (within) words.back().second = std::size_t(g_utf8_next_char(letter) - text.data());
    }
    return words;
}

/// Fontconfig's fonts for a language are taken letter by letter, each from the first that has it, and may draw a word
/// in two fonts, as a Chinese name on a Korean desktop in the Korean font with its few Chinese letters and a Chinese
/// font for the rest. Such a word of ideographs, kana or Hangul is drawn in the first font that has all its letters,
/// where there is one. Other letters, and the symbols and emoji beside them, keep the fonts that Pango gives them.
void keepFontsAcrossWords(PangoLayout* layout, const PangoFontDescription* description) {
    const std::string_view text = pango_layout_get_text(layout);
    const std::vector<std::pair<std::size_t, std::size_t>> words = eastAsianWords(text);
    if (words.empty()) return;
    const std::vector<FontRun> runs = fontRuns(layout);
    PangoAttrList* marks = nullptr;
    for (const auto& [start, end] : words) {
        // The runs that begin within the word, and the one that it begins in.
        auto first = std::ranges::upper_bound(runs, int(start), {}, &FontRun::first);
        if (first != runs.begin()) --first;
        const auto last = std::ranges::lower_bound(runs, int(end), {}, &FontRun::first);
        if (std::all_of(first, last, [&](const FontRun& run) { return run.second == first->second; })) continue;
        PangoLanguage* language = pango_context_get_language(pango_layout_get_context(layout));
        const std::string family = familyWithAll(layout, description, language, text.substr(start, end - start));
        if (family.empty()) continue;
        if (!marks) marks = pango_attr_list_copy(pango_layout_get_attributes(layout));
        PangoAttribute* mark = pango_attr_family_new(family.c_str());
        mark->start_index = guint(start);
        mark->end_index = guint(end);
        pango_attr_list_insert(marks, mark);
    }
    if (!marks) return;
    pango_layout_set_attributes(layout, marks);
    pango_attr_list_unref(marks);
}

}  // namespace

std::string desktopLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string_view name = value ? value : "";
        // LANGUAGE lists languages in the order they are preferred; a locale's name ends with its encoding.
        name = name.substr(0, name.find(':'));
        name = name.substr(0, name.find_first_of(".@"));
        if (name.empty() || name == "C" || name == "POSIX") continue;
        std::string language(name);
        for (char& letter : language)
            letter = letter == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(letter)));
        return language;
    }
    return {};
}

BoxWords::BoxWords(std::string_view text, const Style& style, int widest) {
    PangoContext* context = pango_font_map_create_context(boxFonts());
    // Pango would take the language of the locale, which the program never sets.
    if (const std::string language = desktopLanguage(); !language.empty())
        pango_context_set_language(context, pango_language_from_string(language.c_str()));
    layout_ = pango_layout_new(context);
    g_object_unref(context);

    const DescriptionHandle description(pango_font_description_new());
    pango_font_description_set_family(description.get(), style.family);
    pango_font_description_set_weight(description.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description.get(), double(style.pixels) * PANGO_SCALE);
    pango_layout_set_font_description(layout_, description.get());
    if (style.centred) pango_layout_set_alignment(layout_, PANGO_ALIGN_CENTER);
    if (widest >= 0) {
        pango_layout_set_width(layout_, std::max(widest, 1) * PANGO_SCALE);
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    }
    // A name that is not UTF-8 is shown with its stray bytes marked, not cut short.
    gchar* valid = g_utf8_make_valid(text.data(), gssize(text.size()));
    pango_layout_set_text(layout_, valid, -1);
    g_free(valid);
    // A name broken within a word gets no hyphen, which it would seem to have had.
    PangoAttrList* marks = pango_attr_list_new();
    pango_attr_list_insert(marks, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout_, marks);
    pango_attr_list_unref(marks);
    keepFontsAcrossWords(layout_, description.get());

    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout_, nullptr, &logical);
    size_ = {logical.width, logical.height};
}

BoxWords::BoxWords(BoxWords&& other) noexcept : layout_(std::exchange(other.layout_, nullptr)), size_(other.size_) {}

BoxWords& BoxWords::operator=(BoxWords&& other) noexcept {
    std::swap(layout_, other.layout_);
    std::swap(size_, other.size_);
    return *this;
}

BoxWords::~BoxWords() {
    if (layout_) g_object_unref(layout_);
}

std::vector<std::string> BoxWords::lines() const {
    std::vector<std::string> lines;
    if (!layout_) return lines;
    const std::string_view text = pango_layout_get_text(layout_);
    for (GSList* each = pango_layout_get_lines_readonly(layout_); each; each = each->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(each->data);
        std::string_view words = text.substr(std::size_t(line->start_index), std::size_t(line->length));
        while (words.ends_with(' ')) words.remove_suffix(1);
        lines.emplace_back(words);
    }
    return lines;
}

BoxWords::Drawn BoxWords::draw(SDL_Color colour) const {
    if (!layout_) return {};
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout_, &ink, &logical);
    if (ink.width <= 0 || ink.height <= 0) return {};
    // The edges of the letters are smoothed a pixel beyond their ink.
    constexpr int kEdge = 1;
    ink = {ink.x - kEdge, ink.y - kEdge, ink.width + 2 * kEdge, ink.height + 2 * kEdge};
    const CairoSurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.width, ink.height));
    {
        const CairoHandle pen(cairo_create(image.get()));
        cairo_translate(pen.get(), -ink.x, -ink.y);
        cairo_set_source_rgba(pen.get(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
        pango_cairo_show_layout(pen.get(), layout_);
    }
    cairo_surface_flush(image.get());
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return {};
    return {unmultiplied(image.get()), {ink.x - logical.x, ink.y - logical.y}};
}

}  // namespace desktop

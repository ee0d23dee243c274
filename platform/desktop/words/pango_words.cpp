#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/box_words_table.h"
#include "desktop/sdl.h"

namespace desktop {

extern const std::span<const unsigned char> kBoxFontRegular, kBoxFontBold;

namespace {

/// Where the module tells what goes wrong: the program's log.
void (*complain)(const char* complaint) = [](const char*) {};

/// A file of the program's own font, which fontconfig, Pango and FreeType open by its name as they do any font. It
/// lives in memory only, so that the box has its letters wherever the program runs, with or without its assets.
class FontInMemory {
public:
    FontInMemory(const char* name, std::span<const unsigned char> bytes) : file_(memfd_create(name, MFD_CLOEXEC)) {
        for (std::size_t written = 0; file_ >= 0 && written < bytes.size();) {
            const ssize_t step = write(file_, bytes.data() + written, bytes.size() - written);
            if (step <= 0) {
                close(std::exchange(file_, -1));
                break;
            }
            written += std::size_t(step);
        }
        if (file_ < 0) complain("can't hold the box's own letters in memory");
    }
    FontInMemory(const FontInMemory&) = delete;
    ~FontInMemory() {
        if (file_ >= 0) close(file_);
    }

    /// Where a program opens the file, or empty where it has none.
    std::string path() const { return file_ < 0 ? "" : "/proc/self/fd/" + std::to_string(file_); }

private:
    int file_;
};

/// How many layouts there are, each of which holds fonts.
std::atomic<int> laidOut = 0;

/// The system's fonts as fontconfig finds them for every program, with the box's own beside them under a family of
/// their own, so that they are found first for the letters they have, and not a copy of Comic Neue that the system may
/// have too.
class BoxFonts {
public:
    BoxFonts() : map_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
        if (!map_) map_ = pango_cairo_font_map_new();
        // Pango reads fontconfig's setup while it starts, and the box's fonts are added to what it read.
        if (!PANGO_IS_FC_FONT_MAP(map_) || pango_fc_font_map_get_config(PANGO_FC_FONT_MAP(map_))) return;
        FcConfig* config = FcConfigGetCurrent();
        for (const FontInMemory& font : own_) addOwn(config, font.path());
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map_));
    }
    BoxFonts(const BoxFonts&) = delete;
    ~BoxFonts() {
        // At the program's end, cairo and fontconfig let go of the fonts and the setup that they keep for it, which
        // LeakSanitizer can't follow into; but only once nothing holds a font any more. A program that ends while a
        // box shows, as where its display is lost, leaves them to go with the process.
        if (laidOut > 0 || !letGo(map_)) return;
        cairo_debug_reset_static_data();
        FcFini();
    }

    PangoFontMap* map() const { return map_; }

private:
    /// Lets go of the map, and waits until it is gone. Pango matches and sorts fonts on threads of its own, each of
    /// which holds the map, and through it the fonts, until it is done. Returns false where one is not done in time.
    static bool letGo(PangoFontMap* map) {
        struct Gone {
            std::mutex mutex;
            std::condition_variable told;
            bool gone = false;
        };
        // It outlives the wait, for a thread that lets go of the map after it.
        static Gone* const gone = new Gone;
        // Told as the map's last reference goes, once its fonts have gone with it.
        g_object_set_data_full(G_OBJECT(map), "gone", gone, [](gpointer data) {
            auto& gone = *static_cast<Gone*>(data);
            const std::scoped_lock lock(gone.mutex);
            gone.gone = true;
            gone.told.notify_all();
        });
        g_object_unref(map);
        std::unique_lock lock(gone->mutex);
        if (gone->told.wait_for(lock, std::chrono::seconds(3), [] { return gone->gone; })) return true;
        complain("the box's fonts are still in use as the program ends");
        return false;
    }

    static void addOwn(FcConfig* config, const std::string& path) {
        const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
        if (path.empty() || !FcConfigAppFontAddFile(config, file)) {
            complain("can't add the box's own letters to the system's fonts");
            return;
        }
        FcFontSet* added = FcConfigGetFonts(config, FcSetApplication);
        for (int i = 0; added && i < added->nfont; ++i) {
            FcChar8* from = nullptr;
            FcPattern* font = added->fonts[i];
            if (FcPatternGetString(font, FC_FILE, 0, &from) != FcResultMatch || path != reinterpret_cast<char*>(from))
                continue;
            FcPatternDel(font, FC_FAMILY);
            FcPatternDel(font, FC_FAMILYLANG);
            FcPatternAddString(font, FC_FAMILY, reinterpret_cast<const FcChar8*>(kBoxFamily));
        }
    }

    PangoFontMap* map_;
    const FontInMemory own_[2]{{"box-letters", kBoxFontRegular}, {"box-letters-bold", kBoxFontBold}};
};

PangoFontMap* boxFonts() {
    static const BoxFonts fonts;
    return fonts.map();
}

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

/// Where each stretch of a text that one font draws begins, and its font.
std::vector<std::pair<int, PangoFont*>> fontRuns(PangoLayout* layout) {
    std::vector<std::pair<int, PangoFont*>> runs;
    PangoLayoutIter* at = pango_layout_get_iter(layout);
    do {
        if (const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(at))
            runs.emplace_back(run->item->offset, run->item->analysis.font);
    } while (pango_layout_iter_next_run(at));
    pango_layout_iter_free(at);
    std::ranges::sort(runs, {}, &std::pair<int, PangoFont*>::first);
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

/// Fontconfig's fonts for a language are taken letter by letter, each from the first that has it, and may draw a word
/// in two fonts, as a Chinese name on a Korean desktop in the Korean font with its few Chinese letters and a Chinese
/// font for the rest. Such a word is drawn in the first font that has all its letters, where there is one. A word here
/// is what lies between the spaces, slashes and other marks of ASCII, which the box's own font draws.
void keepFontsAcrossWords(PangoLayout* layout, const PangoFontDescription* description) {
    const std::string_view text = pango_layout_get_text(layout);
    const std::vector<std::pair<int, PangoFont*>> runs = fontRuns(layout);
    PangoAttrList* marks = nullptr;
    const auto isWordEnd = [](unsigned char byte) { return byte < 0x80 && !std::isalnum(byte); };
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && !isWordEnd(static_cast<unsigned char>(text[end]))) ++end;
        // The runs that begin within the word, and the one that it begins in.
        auto first = std::ranges::upper_bound(runs, int(start), {}, &std::pair<int, PangoFont*>::first);
        if (first != runs.begin()) --first;
        const auto last = std::ranges::lower_bound(runs, int(end), {}, &std::pair<int, PangoFont*>::first);
        const bool split = std::any_of(first, last, [&](const auto& run) { return run.second != first->second; });
        if (split) {
            PangoLanguage* language = pango_context_get_language(pango_layout_get_context(layout));
            const std::string family = familyWithAll(layout, description, language, text.substr(start, end - start));
            if (!family.empty()) {
                if (!marks) marks = pango_attr_list_copy(pango_layout_get_attributes(layout));
                PangoAttribute* mark = pango_attr_family_new(family.c_str());
                mark->start_index = guint(start);
                mark->end_index = guint(end);
                pango_attr_list_insert(marks, mark);
            }
        }
        start = end + 1;
    }
    if (!marks) return;
    pango_layout_set_attributes(layout, marks);
    pango_attr_list_unref(marks);
}

PangoLayout* layOut(const char* text, std::size_t length, const BoxWordsStyle* style, int widest, const char* language,
                    SDL_Point* size) {
    PangoContext* context = pango_font_map_create_context(boxFonts());
    // Pango would take the language of the locale, which the program never sets.
    if (*language) pango_context_set_language(context, pango_language_from_string(language));
    PangoLayout* layout = pango_layout_new(context);
    ++laidOut;
    g_object_unref(context);

    const DescriptionHandle description(pango_font_description_new());
    pango_font_description_set_family(description.get(), style->family);
    pango_font_description_set_weight(description.get(), style->bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description.get(), double(style->pixels) * PANGO_SCALE);
    pango_layout_set_font_description(layout, description.get());
    if (style->centred) pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    if (widest >= 0) {
        pango_layout_set_width(layout, std::max(widest, 1) * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    // A name that is not UTF-8 is shown with its stray bytes marked, not cut short.
    gchar* valid = g_utf8_make_valid(text, gssize(length));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
    // A name broken within a word gets no hyphen, which it would seem to have had.
    PangoAttrList* marks = pango_attr_list_new();
    pango_attr_list_insert(marks, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout, marks);
    pango_attr_list_unref(marks);
    keepFontsAcrossWords(layout, description.get());

    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    *size = {logical.width, logical.height};
    return layout;
}

void release(PangoLayout* layout) {
    g_object_unref(layout);
    --laidOut;
}

void eachLine(PangoLayout* layout, void (*take)(void* into, const char* line, std::size_t length), void* into) {
    const std::string_view text = pango_layout_get_text(layout);
    for (GSList* each = pango_layout_get_lines_readonly(layout); each; each = each->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(each->data);
        std::string_view words = text.substr(std::size_t(line->start_index), std::size_t(line->length));
        while (words.ends_with(' ')) words.remove_suffix(1);
        take(into, words.data(), words.size());
    }
}

SDL_Surface* draw(PangoLayout* layout, SDL_Color colour, SDL_Point* offset) {
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    if (ink.width <= 0 || ink.height <= 0) return nullptr;
    // The edges of the letters are smoothed a pixel beyond their ink.
    constexpr int kEdge = 1;
    ink = {ink.x - kEdge, ink.y - kEdge, ink.width + 2 * kEdge, ink.height + 2 * kEdge};
    const CairoSurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.width, ink.height));
    {
        const CairoHandle pen(cairo_create(image.get()));
        cairo_translate(pen.get(), -ink.x, -ink.y);
        cairo_set_source_rgba(pen.get(), colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
        pango_cairo_show_layout(pen.get(), layout);
    }
    cairo_surface_flush(image.get());
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    *offset = {ink.x - logical.x, ink.y - logical.y};
    return unmultiplied(image.get()).release();
}

constexpr BoxWordsTable kTable{
    .version = kBoxWordsVersion, .layOut = layOut, .release = release, .eachLine = eachLine, .draw = draw};

}  // namespace

}  // namespace desktop

extern "C" __attribute__((visibility("default"))) const desktop::BoxWordsTable* pomvale_box_words(
    int version, void (*log)(const char* complaint)) {
    if (version != desktop::kBoxWordsVersion) return nullptr;
    desktop::complain = log;
    return &desktop::kTable;
}

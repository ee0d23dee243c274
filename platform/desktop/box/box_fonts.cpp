#include "desktop/box/box_fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <span>
#include <string>
#include <utility>

#include "engine/log.h"

namespace desktop {

extern const std::span<const unsigned char> kBoxFontRegular, kBoxFontBold;

namespace {

/// A file of the program's own font, which fontconfig, Pango and FreeType open by its name as they do any font. It
/// lives in memory only, so that the box has its letters wherever the program runs, with or without its assets, and
/// stays open to the program's end. Where it can't be made, or a system without /proc gives it no name, the box's
/// words are drawn in the system's fonts alone.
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
    }
    FontInMemory(const FontInMemory&) = delete;

    /// Where a program opens the file, or empty where it has none.
    std::string path() const { return file_ < 0 ? "" : "/proc/self/fd/" + std::to_string(file_); }

private:
    int file_;
};

/// Adds the font at `path` to `config` under the box's own family, so that it comes first for the letters it has, and
/// never a copy of Comic Neue that the system may have too. Returns whether it could.
bool addOwn(FcConfig* config, const std::string& path) {
    const auto* file = reinterpret_cast<const FcChar8*>(path.c_str());
    if (path.empty() || !FcConfigAppFontAddFile(config, file)) return false;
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
    return true;
}

/// A map of the system's fonts with a setup of its own, which holds the box's letters too and leaves the process's
/// own setup as it was.
PangoFontMap* makeBoxFonts() {
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!map || !PANGO_IS_FC_FONT_MAP(map)) {
        engine::logError("the message box's words: there are no fonts from fontconfig to draw them in");
        return map ? map : pango_cairo_font_map_new();
    }
    FcConfig* config = FcInitLoadConfigAndFonts();
    static const FontInMemory own[]{{"box-letters", kBoxFontRegular}, {"box-letters-bold", kBoxFontBold}};
    for (const FontInMemory& font : own) {
        if (config && !addOwn(config, font.path())) {
            engine::logError("the message box's words: can't add the box's own letters to the system's fonts");
            break;
        }
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    if (config) FcConfigDestroy(config);
    return map;
}

}  // namespace

PangoFontMap* boxFonts() {
    static PangoFontMap* const fonts = makeBoxFonts();
    return fonts;
}

}  // namespace desktop

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/box/box_fonts.h"
#include "desktop/sdl.h"

/// Pango's own name for a layout, which only the box's words and the tests that inspect them look into.
using PangoLayout = struct _PangoLayout;

namespace desktop {

/// Words laid out by Pango, as the desktop lays out its own: in the box's own letters where they have them and in the
/// system's fonts, as fontconfig finds them for the desktop's language, where they don't; each script shaped, each
/// paragraph in its own direction, and lines broken by Unicode's rules, within a word too wide for a line as well.
class BoxWords {
public:
    /// How a text is laid out: the size of its letters, their weight, its alignment, and the first font, before the
    /// system's.
    struct Style {
        float pixels;
        bool bold = false;
        bool centred = false;
        const char* family = kBoxFamily;
    };

    /// Lays out `text` in lines no wider than `widest` pixels, or unbroken but at its own line breaks where that is
    /// negative.
    BoxWords(std::string_view text, const Style& style, int widest = -1);
    BoxWords(BoxWords&& other) noexcept;
    BoxWords& operator=(BoxWords&& other) noexcept;
    ~BoxWords();

    /// How wide and high it lies, in pixels; an empty text is a line high.
    SDL_Point size() const { return size_; }
    /// The text of each line, without the spaces at which it was broken.
    std::vector<std::string> lines() const;
    /// Pango's layout, for what inspects it.
    PangoLayout* layout() const { return layout_; }

    /// The words drawn in one colour, with what of their ink lies beyond their size, such as an accent above a capital,
    /// and the offset of the picture from where they lie. Emoji keep their own colours. No ink where it has no words.
    struct Drawn {
        SurfaceHandle ink;
        SDL_Point offset{};
    };
    Drawn draw(SDL_Color colour) const;

private:
    PangoLayout* layout_ = nullptr;
    SDL_Point size_{};
};

/// The language of the desktop, as its variables name it (LANGUAGE, then LC_ALL, LC_CTYPE and LANG), in the form that
/// Pango takes, such as "ja-jp"; empty where they name none.
std::string desktopLanguage();

}  // namespace desktop

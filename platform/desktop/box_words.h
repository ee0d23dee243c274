#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/box_words_table.h"
#include "desktop/sdl.h"

namespace desktop {

/// Words laid out by Pango, as the desktop lays out its own: in the box's own letters where they have them and in the
/// system's fonts, as fontconfig finds them for the desktop's language, where they don't; each script shaped, each
/// paragraph in its own direction, and lines broken by Unicode's rules, within a word too wide for a line as well.
///
/// Pango lives in a module that the program carries within itself and loads when the first words are laid out. Where
/// it can't be loaded, the words are empty and nothing is drawn, so that a box still shows and can be closed.
class BoxWords {
public:
    using Style = BoxWordsStyle;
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
    /// Pango's layout, for what inspects it; null where the module could not be loaded.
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

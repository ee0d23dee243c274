#pragma once

#include <SDL.h>

#include <cstddef>

/// What the program's side of the box's words knows of a layout: Pango's own, which only the words module and the
/// tests that inspect it look into.
using PangoLayout = struct _PangoLayout;

namespace desktop {

/// The family of the box's own letters, the program's copy of Comic Neue, as the box's fonts know it.
inline constexpr const char* kBoxFamily = "Pomvale Box";

/// How a text is laid out: the size of its letters, their weight, its alignment, and the first font, before the
/// system's.
struct BoxWordsStyle {
    float pixels;
    bool bold = false;
    bool centred = false;
    const char* family = kBoxFamily;
};

// The words module, which the program loads from within itself when a box is first laid out, so that Pango, cairo and
// fontconfig cost a start nothing, is reached through this table alone. Its names are plain C: no C++ object crosses,
// and SDL's types are the one libSDL2's that the program and the module share.

/// Raised whenever the table changes.
inline constexpr int kBoxWordsVersion = 1;

struct BoxWordsTable {
    int version;
    /// Lays out `length` bytes of `text` in lines no wider than `widest` pixels, or unbroken but at its own line breaks
    /// where that is negative, for the desktop's `language` ("" for none), and tells how wide and high it lies.
    PangoLayout* (*layOut)(const char* text, std::size_t length, const BoxWordsStyle* style, int widest,
                           const char* language, SDL_Point* size);
    void (*release)(PangoLayout* layout);
    /// Gives `take` the text of each line in turn, without the spaces at which it was broken.
    void (*eachLine)(PangoLayout* layout, void (*take)(void* into, const char* line, std::size_t length), void* into);
    /// A new surface with the words drawn in `colour`, or null where there is no ink; `offset` is where it lies from
    /// the words' place.
    SDL_Surface* (*draw)(PangoLayout* layout, SDL_Color colour, SDL_Point* offset);
};

/// The one name that the module exports: its table, or null where it was built for another version. It tells of what
/// goes wrong through `log`.
using BoxWordsEntry = const BoxWordsTable* (*)(int version, void (*log)(const char* complaint));
inline constexpr const char* kBoxWordsEntry = "pomvale_box_words";

}  // namespace desktop

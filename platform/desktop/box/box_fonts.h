#pragma once

/// Pango's own name for a map of fonts.
using PangoFontMap = struct _PangoFontMap;

namespace desktop {

/// The family of the box's own letters, the program's copy of Comic Neue, as the box's fonts know it.
inline constexpr const char* kBoxFamily = "Pomvale Box";

/// The fonts that the box's words are drawn in: the system's, as fontconfig finds them for every program, with the
/// box's own beside them under a family of their own. They are made when first asked for, and kept to the program's
/// end, which frees them with the rest of its memory.
PangoFontMap* boxFonts();

}  // namespace desktop

#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/sdl.h"

namespace desktop {

/// A font of the program's own that draws the letters it lacks, such as Cyrillic, Greek, Japanese or emoji in a
/// folder's name, in fonts of the system that have them, as fontconfig finds them: at its size, on its baseline. A
/// letter that no font of the system has is left to the program's font, which draws it as a square.
class FallingBackFont {
public:
    /// Takes `own`, opened at `size` pixels, which may be null. Where `bold`, the system's fonts are bold too.
    FallingBackFont(TTF_Font* own, int size, bool bold);
    FallingBackFont(const FallingBackFont&) = delete;
    FallingBackFont& operator=(const FallingBackFont&) = delete;
    ~FallingBackFont();

    TTF_Font* own() const { return own_; }
    explicit operator bool() const { return own_ != nullptr; }

    /// A stretch of a line that one font draws. A font of pictures at one size only, as colour emoji often are, is
    /// drawn scaled by `scale` to the height of the own font's line.
    struct Run {
        std::string_view text;
        TTF_Font* font;
        float scale = 1;
    };
    /// The line in runs: the own font's wherever it has the letters, and a mark or a joiner in the run of its letter.
    std::vector<Run> runsOf(std::string_view line);

    /// How wide the line is, its runs side by side, and how high a line of the own font is.
    SDL_Point sizeOf(std::string_view line);

    /// A line drawn in one colour. Its top lies `rise` pixels above the top of a line of the own font, where a run's
    /// letters reach higher.
    struct Drawn {
        SurfaceHandle ink;
        int rise = 0;
    };
    /// The line drawn with its runs side by side, on the own font's baseline. No ink where it has no letters.
    Drawn draw(std::string_view line, SDL_Color colour);

private:
    struct Face;

    /// The font for a letter with the marks that go on it, the own font's where it has them all.
    const Face* fontFor(const std::u32string& cluster);
    const Face* fallbackFor(const std::u32string& cluster);
    static bool hasAll(TTF_Font* font, const std::u32string& cluster);
    int widthOf(const Run& run) const;

    TTF_Font* own_;
    int size_;
    bool bold_;
    std::unique_ptr<Face> ownFace_;
    std::map<std::string, std::unique_ptr<Face>> byFile_;  ///< The system's fonts opened, by file and face.
    std::map<std::u32string, const Face*> byCluster_;  ///< Null for a letter and marks that no font of the system has.
};

}  // namespace desktop

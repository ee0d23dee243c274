#pragma once

#include "engine/texture.h"

namespace engine {

class Damage;

/// Collects what nodes draw on a target of a given size, and leaves out what would not be seen.
class Canvas {
public:
    explicit Canvas(Size size) : bounds_{0, 0, size.width, size.height} {}

    /// `patch.surface` and `patch.globalZ` are filled in here.
    void add(Texture& texture, Patch patch);
    /// Draws a whole texture stretched over `box`.
    void add(Texture& texture, const Affine& transform, const Rect& box, Color color, Blend blend = Blend::Normal);

    /// Hands the patches to the renderer, in drawing order.
    void flush(Surface* target, std::optional<Color> clear);
    /// The same on a target that keeps its last frame: only what has changed since the frame that `damage` remembers is
    /// drawn again. Returns whether anything was.
    bool flushChanges(Surface* target, std::optional<Color> clear, Damage& damage);

    float globalZ = 0;

private:
    void sort();
    static void noteDrawingOn(Surface* target);

    Rect bounds_;
    std::vector<Patch> patches_;
};

}  // namespace engine

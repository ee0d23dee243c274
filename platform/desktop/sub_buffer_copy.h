#pragma once

#include <memory>

#include "desktop/sdl.h"

namespace desktop {

/// Shows a part of an OpenGL window's back buffer without swapping, so that the back buffer keeps the whole frame.
/// Exists only where the window system offers it.
class SubBufferCopy {
public:
    /// Null if the window can't do it, or if the environment sets POMVALE_PRESENT=whole.
    static std::unique_ptr<SubBufferCopy> find(SDL_Window* window);

    /// Whether the window has this size now. Asks the window system, which may be ahead of the window's events.
    bool hasSize(SDL_Point pixels) const;
    /// `box` is in the window's pixels, from the top left, and must lie within the back buffer.
    void show(const SDL_Rect& box, int windowHeight) const;

private:
    using Copy = void (*)();  // glXCopySubBufferMESA, whose types only the X headers know.

    SubBufferCopy(Copy copy, void* display, unsigned long drawable)
        : copy_(copy), display_(display), drawable_(drawable) {}

    Copy copy_;
    void* display_;
    unsigned long drawable_;
};

}  // namespace desktop

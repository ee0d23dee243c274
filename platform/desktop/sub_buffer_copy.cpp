/*
 * Looks up GLX's call for copying part of a back buffer and uses it on one X11 window. Objects
 * come only from find(), so hasSize() and show() use the stored pointer, display and drawable
 * unchecked. Built without SDL's X11 driver, find() returns null.
 */
#include "desktop/sub_buffer_copy.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>

namespace desktop {
namespace {
#if defined(SDL_VIDEO_DRIVER_X11)
using CopySubBuffer = void (*)(Display*, ::Window, int x, int y, int width, int height);
#endif
}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::find(SDL_Window* window) {
    if (const char* choice = SDL_getenv("POMVALE_PRESENT"); choice && std::string_view(choice) == "whole")
        return nullptr;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout the caller has, so it must be set before the
    // query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;

    // The loader gives an address for any name, so the extension must be asked for by name.
    using Extensions = const char* (*)(Display*, int);
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    Display* display = info.info.x11.display;
    const char* names = extensions ? extensions(display, DefaultScreen(display)) : nullptr;
    if (!copy || !names) return nullptr;
    for (std::string_view rest = names; !rest.empty();) {
        // Names are compared whole, since a plain search would also match a longer name containing
        // this one.
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == "GLX_MESA_copy_sub_buffer") {
            return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(copy, display, info.info.x11.window));
        }
        // The last name has no space after it, so end + 1 would run past the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
#else
    (void)window;
#endif
    return nullptr;
}

// A failed query counts as a different size.
bool SubBufferCopy::hasSize(SDL_Point pixels) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    return XGetGeometry(static_cast<Display*>(display_), drawable_, &root, &x, &y, &width, &height, &border, &depth) &&
           int(width) == pixels.x && int(height) == pixels.y;
#else
    (void)pixels;
    return false;
#endif
}

// For example, y 10 and height 20 in a window 100 high give 100 - 10 - 20 = 70, the box's lower
// edge.
void SubBufferCopy::show(const SDL_Rect& box, int windowHeight) const {
    // OpenGL counts rows from the bottom.
#if defined(SDL_VIDEO_DRIVER_X11)
    reinterpret_cast<CopySubBuffer>(copy_)(static_cast<Display*>(display_), drawable_, box.x,
                                           windowHeight - box.y - box.h, box.w, box.h);
#else
    (void)box, (void)windowHeight;
#endif
}

}  // namespace desktop

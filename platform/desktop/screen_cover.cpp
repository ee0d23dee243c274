/*
 * Lays an X11 window over the display it is on by asking the X server directly, after checking
 * that no client manages the root window; on other systems it does nothing.
 */
#include "desktop/screen_cover.h"

#include <SDL_syswm.h>

namespace desktop {

void coverScreenIfUnmanaged(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes own, root;
    if (!XGetWindowAttributes(display, info.info.x11.window, &own) || !XGetWindowAttributes(display, own.root, &root))
        return;
    // A window manager is the one client that redirects the requests of the root's children.
    if (root.all_event_masks & SubstructureRedirectMask) return;

    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
    XMoveResizeWindow(display, info.info.x11.window, screen.x, screen.y, unsigned(screen.w), unsigned(screen.h));
    XRaiseWindow(display, info.info.x11.window);
    // Waits until the server has handled both requests, which would otherwise sit in Xlib's queue.
    XSync(display, False);
#else
    (void)window;
#endif
}

}  // namespace desktop

#include "desktop/display.h"

#include "engine/log.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace desktop {
namespace {

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

#if defined(SDL_VIDEO_DRIVER_X11)
int logRefusal(Display* display, XErrorEvent* error) {
    char reason[256] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    engine::logWarning("the display refused a request ({}, request {}.{})", reason, int(error->request_code),
                       int(error->minor_code));
    return 0;
}
#endif

}  // namespace

bool prepareDisplay() {
    if (isSet("SDL_VIDEODRIVER")) return true;
    const bool x = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
    if (x != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x ? "x11" : "wayland");
    return x || wayland;
}

#if defined(SDL_VIDEO_DRIVER_X11)
DisplayErrorsLogged::DisplayErrorsLogged() : previous_(reinterpret_cast<void (*)()>(XSetErrorHandler(logRefusal))) {}
DisplayErrorsLogged::~DisplayErrorsLogged() { XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_)); }
#else
DisplayErrorsLogged::DisplayErrorsLogged() = default;
DisplayErrorsLogged::~DisplayErrorsLogged() = default;
#endif

}  // namespace desktop

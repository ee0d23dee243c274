#include "desktop/display.h"

#include "desktop/sdl.h"

namespace desktop {
namespace {

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

bool prepareDisplay() {
    if (isSet("SDL_VIDEODRIVER")) return true;
    const bool x = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
    if (x != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x ? "x11" : "wayland");
    return x || wayland;
}

}  // namespace desktop

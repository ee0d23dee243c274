#pragma once

#include "desktop/sdl.h"

namespace desktop {

/// A window asks the window manager for the whole screen, and takes the screen's size at once. Where no window manager
/// runs, as in a kiosk, nobody answers: this lays the window over its screen itself, so that its size is the one it
/// has taken. Under a window manager it does nothing, since that decides, and tells the window what it gave.
void coverScreenIfUnmanaged(SDL_Window* window);

}  // namespace desktop

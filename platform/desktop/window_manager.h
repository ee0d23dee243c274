#pragma once

#include "desktop/sdl.h"
#include "desktop/window_fit.h"

namespace desktop {

/// The frame that a new window will get: none where no window manager runs, as in a kiosk; the one the window manager
/// tells of where it does; and otherwise a fair guess. Asked before the window opens, so that it opens at its size.
Frame expectedFrame();

/// A window asks the window manager for the whole screen, and takes the screen's size at once. Where no window manager
/// runs, nobody answers: this lays the window over its screen itself, so that its size is the one it has taken. Under a
/// window manager it does nothing, since that decides, and tells the window what it gave.
void coverScreenIfUnmanaged(SDL_Window* window);

}  // namespace desktop

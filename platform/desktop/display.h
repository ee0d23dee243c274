#pragma once

#include "desktop/sdl.h"

namespace desktop {

/// Whether the environment names a display to show windows on. Where it names only one kind, SDL is kept to that kind,
/// so that it does not look for the other and complain where that is missing. SDL_VIDEODRIVER, where set, decides.
bool prepareDisplay();

/// While this exists, a request that the X display refuses is logged and passed over, where by default it would end
/// the process. Such refusals come of races that no client can avoid: a window manager's frame, or the window that a
/// drag comes from, may be gone by the time the events that named it are read, and asked about. A connection to the
/// display that is lost still ends the process.
class DisplayErrorsLogged {
public:
    DisplayErrorsLogged();
    DisplayErrorsLogged(const DisplayErrorsLogged&) = delete;
    ~DisplayErrorsLogged();

private:
    void (*previous_)() = nullptr;  ///< The handler of Xlib's before, whose type would bring all of Xlib's names here.
};

}  // namespace desktop

#pragma once

#include "desktop/sdl.h"

namespace desktop {

/// Whether the environment names a display to show windows on. Where it names only one kind, SDL is kept to that kind,
/// so that it does not look for the other and complain where that is missing. SDL_VIDEODRIVER, where set, decides.
bool prepareDisplay();

/// While this exists, a request that the X display refuses is logged and passed over, where by default it would end
/// the process. Such refusals come of races that no client can avoid: a window manager's frame, or the window that a
/// drag comes from, may be gone by the time the events that named it are read, and asked about. A connection to the
/// display that is lost still ends the process, and so does the loss of the window that a `WindowWatch` keeps.
class DisplayErrorsLogged {
public:
    DisplayErrorsLogged();
    DisplayErrorsLogged(const DisplayErrorsLogged&) = delete;
    ~DisplayErrorsLogged();

private:
    void (*previous_)() = nullptr;  ///< The handler of Xlib's before, whose type would bring all of Xlib's names here.
};

/// While this exists, the window is the program's one way to be seen and closed, and where another program destroys
/// it, this one ends as it does when its display is lost: at once, with status 1, its saved game whole and its lock
/// let go with it. Left running, it would go on unseen, keep its saved game from a new copy, and miss the wake-up that
/// SDL sends the window for a quit. Make it once the window has its renderer, and let it go before the window: the
/// program destroys its own windows, and SDL may make a window anew for a renderer. One window is kept at a time.
class WindowWatch {
public:
    explicit WindowWatch(SDL_Window* window);
    /// Keeps the X window of that id. Zero keeps none.
    explicit WindowWatch(unsigned long xWindow);
    WindowWatch(const WindowWatch&) = delete;
    ~WindowWatch();

private:
    unsigned long kept_ = 0;
    int syswmEvents_ = SDL_DISABLE;  ///< Whether SDL sent the display's own events before.
};

/// Whether a refusal with that error code, about that resource, shows that the kept X window `kept` is gone. A window
/// or drawable that the display no longer knows was destroyed, and only another program destroys a kept window; any
/// other refusal comes of a race.
bool showsKeptWindowGone(int errorCode, unsigned long resource, unsigned long kept);

}  // namespace desktop

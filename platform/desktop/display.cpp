#include "desktop/display.h"

#include <atomic>
#include <cstdlib>

#include "engine/log.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace desktop {
namespace {

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

#if defined(SDL_VIDEO_DRIVER_X11)
/// The X window that a WindowWatch keeps, or 0. Read on whichever thread Xlib or SDL tells of the display.
std::atomic<unsigned long> keptWindow = 0;

/// Ends the program as Xlib does when the display is lost, but without the destructors and exit handlers, which could
/// wait on the display or on a thread that uses it. Nothing saved is lost: the saved game is whole at every moment.
[[noreturn]] void endWithoutWindow() {
    engine::logError("the window is gone: another program destroyed it");
    std::_Exit(1);
}

/// Sees each of the display's events as SDL reads it, before it is queued. The window's destruction comes as an event
/// even to a game that waits for events out of sight, and wakes it. Any client may send the window an event of any
/// kind, which the display marks as sent: such a word of the window's destruction is not the display's, and the window
/// is still there.
int SDLCALL watchForDestruction(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || !event->syswm.msg || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 1;
    const XEvent& told = event->syswm.msg->msg.x11.event;
    const unsigned long kept = keptWindow;
    if (told.type == DestroyNotify && !told.xany.send_event && kept != 0 && told.xdestroywindow.window == kept)
        endWithoutWindow();
    return 1;
}

int logRefusal(Display* display, XErrorEvent* error) {
    if (showsKeptWindowGone(error->error_code, error->resourceid, keptWindow)) endWithoutWindow();
    char reason[256] = "";
    XGetErrorText(display, error->error_code, reason, sizeof reason);
    engine::logWarning("the display refused a request ({}, request {}.{})", reason, int(error->request_code),
                       int(error->minor_code));
    return 0;
}
#endif

/// The window's id on the X display, or 0 where it is on none.
unsigned long xWindowOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.window;
#else
    (void)window;
#endif
    return 0;
}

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

// SDL tells of the window's destruction only among the display's own events, which it sends where they are asked for.
WindowWatch::WindowWatch(unsigned long xWindow) : kept_(xWindow) {
    if (!kept_) return;
    keptWindow = kept_;
    syswmEvents_ = SDL_EventState(SDL_SYSWMEVENT, SDL_QUERY);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(watchForDestruction, nullptr);
}

WindowWatch::~WindowWatch() {
    if (!kept_) return;
    keptWindow = 0;
    SDL_DelEventWatch(watchForDestruction, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, syswmEvents_);
}

bool showsKeptWindowGone(int errorCode, unsigned long resource, unsigned long kept) {
    return kept != 0 && resource == kept && (errorCode == BadWindow || errorCode == BadDrawable);
}
#else
DisplayErrorsLogged::DisplayErrorsLogged() = default;
DisplayErrorsLogged::~DisplayErrorsLogged() = default;
WindowWatch::WindowWatch(unsigned long) {}
WindowWatch::~WindowWatch() = default;
bool showsKeptWindowGone(int, unsigned long, unsigned long) { return false; }
#endif

/// Only an X window can be destroyed by another program; elsewhere nothing is kept.
WindowWatch::WindowWatch(SDL_Window* window) : WindowWatch(xWindowOf(window)) {}

}  // namespace desktop

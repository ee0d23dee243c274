#include "desktop/window_manager.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/geometry.h"

namespace desktop {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// A window manager answers at once; one that doesn't answer in this time doesn't at all.
constexpr auto kAnswerTime = std::chrono::milliseconds(200);

/// A window manager is the one client that redirects the requests of the root's children. Where that can't be read,
/// one is taken to run, since then nothing is done in its place.
bool isManaged(Display* display, ::Window root) {
    XWindowAttributes attributes;
    return !XGetWindowAttributes(display, root, &attributes) || (attributes.all_event_masks & SubstructureRedirectMask);
}

/// A property of 32-bit values, which Xlib hands over as longs. Empty where it isn't set.
std::vector<unsigned long> readList(Display* display, ::Window window, Atom property, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &left, &data);
    if (status != Success || !data) return {};
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    std::vector<unsigned long> values;
    if (format == 32) values.assign(longs, longs + count);
    XFree(data);
    return values;
}

/// Some window managers tell what frame they would give a window before it is shown. This asks for one that never is.
std::optional<Frame> askFrame(Display* display, ::Window root) {
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const auto features = readList(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
    if (std::ranges::find(features, request) == features.end()) return {};

    const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, unsigned(engine::kWindow.width),
                                               unsigned(engine::kWindow.height), 0, 0, 0);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = probe;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);

    std::optional<Frame> frame;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (!frame && std::chrono::steady_clock::now() < deadline) {
        // The sides come left, right, top, bottom.
        const auto sides = readList(display, probe, extents, XA_CARDINAL);
        const auto side = [&](int index) { return int(std::min(sides[index], 1000ul)); };
        if (sides.size() == 4) frame = Frame{.top = side(2), .left = side(0), .bottom = side(3), .right = side(1)};
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XDestroyWindow(display, probe);
    return frame;
}

}  // namespace
#endif

Frame expectedFrame() {
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || driver != std::string_view("x11")) return kFairFrame;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return kFairFrame;
    const ::Window root = DefaultRootWindow(display);
    const Frame frame = isManaged(display, root) ? askFrame(display, root).value_or(kFairFrame) : Frame{};
    XCloseDisplay(display);
    return frame;
#else
    return kFairFrame;
#endif
}

void coverScreenIfUnmanaged(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes own;
    if (!XGetWindowAttributes(display, info.info.x11.window, &own) || isManaged(display, own.root)) return;

    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
    XMoveResizeWindow(display, info.info.x11.window, screen.x, screen.y, unsigned(screen.w), unsigned(screen.h));
    XRaiseWindow(display, info.info.x11.window);
    XSync(display, False);
#else
    (void)window;
#endif
}

}  // namespace desktop

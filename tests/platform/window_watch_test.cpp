#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/display.h"

// After the test framework, which has names of its own that Xlib's macros would take.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace pomvale {
namespace {

constexpr unsigned long kKept = 0x400007, kFrame = 0x200011;

TEST(WindowWatch, OnlyARefusalThatNamesTheKeptWindowAsUnknownShowsItGone) {
    struct Case {
        const char* what;
        int error;
        unsigned long resource, kept;
        bool gone;
    };
    const Case cases[] = {
        {"the window asked about", BadWindow, kKept, kKept, true},
        {"the window drawn to", BadDrawable, kKept, kKept, true},
        {"a frame or a drag's source that is gone", BadWindow, kFrame, kKept, false},
        {"the window asked to take what it can't", BadMatch, kKept, kKept, false},
        {"no window named, and none kept", BadWindow, 0, 0, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(desktop::showsKeptWindowGone(each.error, each.resource, each.kept), each.gone) << each.what;
}

/// Tells SDL's events, as the display would, that the window is destroyed; or, where another client sent it, that
/// the client says so.
void tellDestroyed(unsigned long window, bool sent = false) {
    SDL_SysWMmsg message{};
    SDL_VERSION(&message.version);
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.type = DestroyNotify;
    message.msg.x11.event.xany.send_event = sent;
    message.msg.x11.event.xdestroywindow.event = window;
    message.msg.x11.event.xdestroywindow.window = window;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
    SDL_PushEvent(&event);
}

/// Hands the display's error handler, as Xlib would, a refusal of a request about the window.
void refuseAbout(unsigned long window) {
    const XErrorHandler handler = XSetErrorHandler(nullptr);
    XSetErrorHandler(handler);
    XErrorEvent refusal{.type = 0, .display = nullptr, .resourceid = window, .serial = 0, .error_code = BadWindow};
    handler(nullptr, &refusal);
}

TEST(WindowWatch, EndsTheProgramAsTheDisplayTellsOfTheKeptWindowGoneAndOnlyThen) {
    const auto inEvents = [](auto body) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) std::_Exit(2);
        body();
        std::_Exit(0);
    };
    // Another window, and the kept one once it is let go, as the program destroys it itself.
    EXPECT_EXIT(inEvents([] {
                    {
                        const desktop::WindowWatch watch(kKept);
                        tellDestroyed(kFrame);
                    }
                    tellDestroyed(kKept);
                }),
                testing::ExitedWithCode(0), "");
    // The kept one, as another client says in an event that it sends, with the window still there.
    EXPECT_EXIT(inEvents([] {
                    const desktop::WindowWatch watch(kKept);
                    tellDestroyed(kKept, true);
                }),
                testing::ExitedWithCode(0), "");
    EXPECT_EXIT(inEvents([] {
                    const desktop::WindowWatch watch(kKept);
                    tellDestroyed(kKept);
                }),
                testing::ExitedWithCode(1), "the window is gone");
    EXPECT_EXIT(inEvents([] {
                    const desktop::DisplayErrorsLogged errors;
                    const desktop::WindowWatch watch(kKept);
                    refuseAbout(kKept);
                }),
                testing::ExitedWithCode(1), "the window is gone");
}

}  // namespace
}  // namespace pomvale

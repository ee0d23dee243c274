#include "desktop/window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "desktop/display.h"
#include "desktop/sdl_renderer.h"
#include "desktop/window_fit.h"
#include "desktop/window_manager.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using WindowHandle = Owned<SDL_Window, SDL_DestroyWindow>;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kFramesPerSecond;
constexpr int kMostCatchUpSteps = 5;

/// X may still end the process by itself while the window opens. While this exists, such an end is explained.
class OpeningWatch {
public:
    OpeningWatch() {
        [[maybe_unused]] static const int registration = std::atexit([] {
            if (opening_) std::fputs("error: OpenGL is not available\n", stderr);
        });
        opening_ = true;
    }
    ~OpeningWatch() { opening_ = false; }

private:
    static inline bool opening_ = false;
};

/// While this exists, an error that X reports is let pass, where by default it would end the process. Without a working
/// OpenGL driver, the context that SDL makes to learn what OpenGL offers fails so; SDL then finds no renderer, which
/// the window reports as it does any other failure, with the user still there to be told.
class XErrorsLetPass {
public:
#if defined(SDL_VIDEO_DRIVER_X11)
    XErrorsLetPass() : previous_(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
    ~XErrorsLetPass() { XSetErrorHandler(previous_); }

private:
    XErrorHandler previous_;
#endif
};

constexpr Placement kCentred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(engine::kWindow.width),
                             int(engine::kWindow.height)};

/// The game's size, or on a smaller screen the largest of its shape that fits with the window manager's frame and
/// leaves the panels free.
Placement placeOnScreen() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kCentred;
    return fitWindow({usable.x, usable.y, usable.w, usable.h}, expectedFrame());
}

WindowHandle openWindow(const WindowSetup& setup) {
    // Without a display SDL falls back on a driver that shows nothing.
    if (!setup.offscreen && !SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        throw NoDisplay("there is no display");
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (setup.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Placement place = setup.fullscreen || setup.offscreen ? kCentred : placeOnScreen();
    WindowHandle window(SDL_CreateWindow(setup.title.c_str(), place.x, place.y, place.width, place.height, flags));
    if (!window) throw std::runtime_error(std::string("OpenGL is not available: ") + SDL_GetError());
    if (setup.fullscreen) coverScreenIfUnmanaged(window.get());
    return window;
}

/// Turns SDL's events into the engine's. SDL reports the first finger on a touch screen as the mouse.
class EventPump {
public:
    EventPump(const Window& window, engine::Engine& engine, const std::function<void(bool)>& setBackground)
        : window_(window), engine_(engine), setBackground_(setBackground) {}

    /// Returns only while the window can be seen, or is closing.
    void pump() {
        SDL_Event event;
        while (!engine::director().hasEnded() && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
            handle(event);
    }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: engine::director().end(); break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    engine::input().postDown(track(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: engine::input().postMove(track(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    engine::input().postUp(track(event.button.x, event.button.y));
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    engine::input().postKeyRelease(engine::Key::Back);
                }
                break;
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: engine::input().postUp(pointer_); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: setMinimised(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
        }
        switch (event.event) {
            // What the window showed may be gone, and its back buffer with it.
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: engine_.damageAll(); break;
        }
    }

    void setMinimised(bool minimised) {
        if (std::exchange(minimised_, minimised) != minimised) setBackground_(minimised);
    }

    /// A drag that leaves the window stays at its edge, as a finger would.
    engine::Vec2 track(int x, int y) {
        const engine::Size size = window_.size();
        const auto share = [](int at, float extent) { return std::clamp(float(at) / extent, 0.0f, 1.0f); };
        return pointer_ = {share(x, size.width) * engine::kWindow.width,
                           (1 - share(y, size.height)) * engine::kWindow.height};
    }

    const Window& window_;
    engine::Engine& engine_;
    const std::function<void(bool)>& setBackground_;
    engine::Vec2 pointer_;
    bool minimised_ = false;
};

SdlPart openVideo() try {
    return SdlPart(SDL_INIT_VIDEO, "there is no display");
} catch (const std::runtime_error& error) {
    throw NoDisplay(error.what());
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowSetup& setup) : window(openWindow(setup)), renderer(window.get(), !setup.offscreen) {}

    SdlPart video = openVideo();
    WindowHandle window;
    SdlRenderer renderer;
};

Window::Window(const WindowSetup& setup) : offscreen_(setup.offscreen) {
    if (setup.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Where the environment names no display, SDL is not asked to look for one.
    if (!setup.offscreen && !prepareDisplay()) throw NoDisplay("there is no display");
    try {
        const OpeningWatch watch;
        const XErrorsLetPass errors;
        parts_ = std::make_unique<Parts>(setup);
    } catch (const NoDisplay&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw NoWindow(error.what());
    }
}

Window::~Window() = default;

engine::Renderer& Window::renderer() { return parts_->renderer; }

engine::Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

void Window::present() {
    if (offscreen_) parts_->renderer.finish();  // Nothing else would wait for the frame.
    parts_->renderer.present();
}

void Window::run(engine::Engine& engine, const std::function<void(bool)>& setBackground) {
    EventPump events(*this, engine, setBackground);
    auto nextStep = Clock::now();
    while (!engine::director().hasEnded()) {
        std::this_thread::sleep_until(nextStep);
        events.pump();

        // After a stall the game catches up a little, and lets the rest of the time go.
        const auto now = Clock::now();
        nextStep = std::max(nextStep, now - kFrame * (kMostCatchUpSteps - 1));
        for (; nextStep <= now; nextStep += kFrame) engine.step();
        // A frame where nothing has changed is neither drawn nor shown.
        if (engine.drawChanges()) present();
    }
}

}  // namespace desktop

#include "desktop/window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "desktop/box/message_box.h"
#include "desktop/display.h"
#include "desktop/images.h"
#include "desktop/sdl_renderer.h"
#include "desktop/window_events.h"
#include "desktop/window_fit.h"
#include "desktop/window_manager.h"
#include "engine/log.h"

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

constexpr Placement kCentred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(engine::kWindow.width),
                             int(engine::kWindow.height)};

/// The game's size, or on a smaller screen the largest of its shape that fits with the window manager's frame and
/// leaves the panels free.
Placement placeOnScreen() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kCentred;
    return fitWindow({usable.x, usable.y, usable.w, usable.h}, expectedFrame());
}

/// The picture that task bars and window switchers show. Without it they show a common one, and the game goes on.
/// Set before the window is shown, so that nobody sees the common one first.
void showIcon(SDL_Window* window, const std::filesystem::path& file) {
    std::optional<engine::Image> icon = readPng(file);
    if (!icon) return engine::logError("\"{}\" can't be read, and the window has no icon", file.filename().string());
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                                   icon->width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

/// The window, with its icon from the moment that it is shown.
WindowHandle openWindow(const WindowSetup& setup) {
    // Without a display SDL falls back on a driver that shows nothing.
    if (!setup.offscreen && !SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        throw NoDisplay("there is no display");
    }
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (setup.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A window that starts in the full screen keeps this too, as the size that it comes back at out of it.
    const Placement place = setup.offscreen ? kCentred : placeOnScreen();
    WindowHandle window(SDL_CreateWindow(setup.title.c_str(), place.x, place.y, place.width, place.height, flags));
    if (!window) throw std::runtime_error(noOpenGl(SDL_GetError()));
    // A drag of the frame's corner stops there, where a window manager keeps to what the window asks.
    const Extent least = leastSize(place);
    SDL_SetWindowMinimumSize(window.get(), least.width, least.height);
    if (!setup.icon.empty()) showIcon(window.get(), setup.icon);
    SDL_ShowWindow(window.get());
    if (setup.fullscreen) coverScreenIfUnmanaged(window.get());
    return window;
}

/// Sets the X window class (and the Wayland application id) of the windows made while this exists. SDL reads it from
/// the environment; the programs that the game starts later don't inherit it.
class WindowClass {
public:
    explicit WindowClass(const std::string& name) {
        for (auto& [variable, before] : before_) {
            if (const char* value = SDL_getenv(variable)) before = value;
            if (!name.empty()) SDL_setenv(variable, name.c_str(), 1);
        }
    }
    ~WindowClass() {
        for (const auto& [variable, before] : before_) {
            if (before) SDL_setenv(variable, before->c_str(), 1);
            else unsetenv(variable);
        }
    }

private:
    std::pair<const char*, std::optional<std::string>> before_[2]{{"SDL_VIDEO_X11_WMCLASS", {}},
                                                                  {"SDL_VIDEO_WAYLAND_WMCLASS", {}}};
};

WindowEvent kindOf(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SHOWN: return WindowEvent::Shown;
        case SDL_WINDOWEVENT_HIDDEN: return WindowEvent::Hidden;
        case SDL_WINDOWEVENT_EXPOSED: return WindowEvent::Exposed;
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimised;
        case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent::Maximised;
        case SDL_WINDOWEVENT_RESTORED: return WindowEvent::Restored;
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent::Resized;
        default: return WindowEvent::Other;
    }
}

/// Turns SDL's events into the engine's, or while a message shows, into its box's. SDL reports the first finger on a
/// touch screen as the mouse.
class EventPump {
public:
    EventPump(const Window& window, engine::Engine& engine, std::deque<MessageBox>& boxes,
              const std::function<void(bool)>& setBackground)
        : window_(window), engine_(engine), boxes_(boxes), setBackground_(setBackground) {}

    /// Returns only while the window can be seen, or is closing. Where it is told to, it waits for the next event, and
    /// returns once it has handled those that have come.
    void pump(bool untilNextEvent = false) {
        SDL_Event event;
        bool waits = inBackground_ || untilNextEvent;
        while (!engine::director().hasEnded() && (waits ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) {
            handle(event);
            waits = inBackground_;
        }
    }

    /// Lets go of what the finger held in the game, which sees nothing of it while a box shows.
    void liftFinger() { engine::input().postUp(pointer_); }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: engine::director().end(); break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP:
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (boxes_.empty()) play(event);
                else if (boxes_.front().take(event)) boxes_.pop_front();
                break;
        }
    }

    void play(const SDL_Event& event) {
        switch (event.type) {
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
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::input().postUp(pointer_);
        const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID));
        const WindowResponse response =
            respondTo(kindOf(event.event),
                      {.hidden = (flags & SDL_WINDOW_HIDDEN) != 0, .minimised = (flags & SDL_WINDOW_MINIMIZED) != 0});
        if (std::exchange(inBackground_, response.inBackground) != response.inBackground)
            setBackground_(response.inBackground);
        if (response.redraw) engine_.damageAll();
        if (response.redraw && !boxes_.empty()) boxes_.front().invalidate();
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
    std::deque<MessageBox>& boxes_;
    const std::function<void(bool)>& setBackground_;
    engine::Vec2 pointer_;
    bool inBackground_ = false;
};

/// Returns once the boxes have had their OK, or the game has ended. Meanwhile the game takes no step, and it is drawn
/// whole beneath each new look of a box, so that the veil is never laid twice. After a change of the window's size it
/// is drawn until the window shows it at the new size, and otherwise only when the box changes.
void showBoxes(std::deque<MessageBox>& boxes, Window& window, SdlRenderer& renderer, engine::Engine& engine,
               EventPump& events) {
    events.liftFinger();
    while (!boxes.empty() && !engine::director().hasEnded()) {
        if (boxes.front().hasChanged() || !renderer.isSettled()) {
            engine.damageAll();
            engine.drawChanges();
            renderer.paintOver([&](SDL_Renderer* renderer) {
                boxes.front().drawOverGame(renderer, {engine::kWindow.width, engine::kWindow.height});
            });
            window.present();
        }
        events.pump(renderer.isSettled());
    }
    engine.damageAll();
}

SdlPart openVideo() try {
    return SdlPart(SDL_INIT_VIDEO, "there is no display");
} catch (const std::runtime_error& error) {
    throw NoDisplay(error.what());
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowSetup& setup) : window(openWindow(setup)), renderer(window.get(), !setup.offscreen) {}

    /// Without a working OpenGL driver, the context that SDL makes to learn what OpenGL offers is refused so; SDL then
    /// finds no renderer, which the window reports as it does any other failure, with the user still there to be told.
    DisplayErrorsLogged errors;
    SdlPart video = openVideo();
    WindowHandle window;
    SdlRenderer renderer;
    WindowWatch watch{window.get()};
    std::deque<MessageBox> boxes;  ///< The first shows; the others wait for its OK.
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
        const WindowClass windowClass(setup.name);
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

void Window::tell(const std::string& title, const std::string& text) { parts_->boxes.emplace_back(title, text); }

void Window::run(engine::Engine& engine, const std::function<void(bool)>& setBackground) {
    std::deque<MessageBox>& boxes = parts_->boxes;
    EventPump events(*this, engine, boxes, setBackground);
    auto nextStep = Clock::now();
    while (!engine::director().hasEnded()) {
        if (!boxes.empty()) {
            showBoxes(boxes, *this, parts_->renderer, engine, events);
            nextStep = Clock::now();
            continue;
        }
        std::this_thread::sleep_until(nextStep);
        events.pump();

        // After a stall the game catches up a little, and lets the rest of the time go. A box stops it at once.
        const auto now = Clock::now();
        nextStep = std::max(nextStep, now - kFrame * (kMostCatchUpSteps - 1));
        for (; nextStep <= now && boxes.empty(); nextStep += kFrame) engine.step();
        // A frame where nothing has changed is neither drawn nor shown.
        if (engine.drawChanges()) present();
    }
}

}  // namespace desktop

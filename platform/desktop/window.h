#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/engine.h"

namespace desktop {

/// There is no display, or no OpenGL.
struct NoWindow : std::runtime_error {
    using runtime_error::runtime_error;
};

/// There is no display, and so no way to show anything at all.
struct NoDisplay : NoWindow {
    using NoWindow::NoWindow;
};

struct WindowSetup {
    std::string title;
    std::string name;            ///< The window's class, which the desktop entry names as StartupWMClass.
    std::filesystem::path icon;  ///< A PNG file; none if empty.
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display, and never waits for one.
};

/// The window with its renderer, its mouse or touch screen and its keys.
class Window {
public:
    /// Throws NoWindow or NoDisplay, with a line for the user.
    explicit Window(const WindowSetup& setup);
    ~Window();

    engine::Renderer& renderer();
    engine::Size size() const;
    void present();

    /// Steps and draws the engine in real time, until it ends or the window is closed. While the window is minimised
    /// it only waits; `setBackground` is told when that begins and ends. While a message shows, the game waits for its
    /// OK, and the window goes on answering: it is drawn, and its close button, like a signal to end, ends the game.
    void run(engine::Engine& engine, const std::function<void(bool)>& setBackground);

    /// Shows a message over the game, in a box with an OK button, from the next frame on and until the OK; one that
    /// comes while another shows follows it.
    void tell(const std::string& title, const std::string& text);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
    bool offscreen_;
};

}  // namespace desktop

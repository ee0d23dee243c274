#pragma once

namespace desktop {

/// The window's events that matter to the game.
enum class WindowEvent { Shown, Hidden, Exposed, Minimised, Maximised, Restored, Resized, Other };

/// How the window stands once an event has come: SDL's flags, which it sets as it sends each event.
struct WindowFlags {
    bool hidden = false;  ///< Unmapped: a window manager may unmap a window that it minimises.
    bool minimised = false;
};

/// What the game does after one of its window's events.
struct WindowResponse {
    bool inBackground = false;  ///< Paused, silent and drawing nothing.
    bool redraw = false;        ///< What the window showed may be gone, and its back buffer with it.
};

/// Window managers tell of one change in different orders: a maximised window that is minimised may end with
/// "maximised". So whether the window can be seen is read from its flags after each event, never from the event.
WindowResponse respondTo(WindowEvent event, const WindowFlags& flags);

}  // namespace desktop

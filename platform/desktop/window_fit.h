#pragma once

namespace desktop {

/// The least size of the game's window, which a window manager keeps it to: below it nobody could play, nor read a
/// message that names a folder of 300 characters, which in a window of 320 by 240 may be a line too long. Every screen
/// of 640 by 480 or more holds it with a frame and a panel.
constexpr int kLeastWidth = 400, kLeastHeight = 300;

/// What a window manager adds round a window, in pixels.
struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

/// A window manager that doesn't say what frame it gives may well add a title bar and thin borders.
constexpr Frame kFairFrame{.top = 40, .left = 8, .bottom = 8, .right = 8};

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Where a window goes. Its corner is its frame's top left, which is how a window manager takes a new window's place.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Placement&) const = default;
};

/// The game's own size where that fits in the area with the frame, and otherwise the largest of the same shape that
/// does; with the frame in the middle of the area.
Placement fitWindow(const Area& area, const Frame& frame);

}  // namespace desktop

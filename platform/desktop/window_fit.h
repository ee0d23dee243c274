#pragma once

namespace desktop {

/// The least size of the game's window, which a window manager keeps it to: below it nobody could play well, nor read
/// a message that names a folder of 300 characters, which in a window of 320 by 240 may be a line too long. Every
/// screen of 640 by 480 or more holds it with a frame and a panel; a smaller one, as a touch screen of 480 by 320 on a
/// small board, gets less (see `leastSize`).
constexpr int kLeastWidth = 400, kLeastHeight = 300;
static_assert(kLeastWidth * 3 == kLeastHeight * 4, "of the game's shape");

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

struct Extent {
    int width = 0, height = 0;

    bool operator==(const Extent&) const = default;
};

/// The game's own size where that fits in the area with the frame, and otherwise the largest of the same shape that
/// does, however small; with the frame in the middle of the area.
Placement fitWindow(const Area& area, const Frame& frame);

/// The least size to ask for a window placed by `fitWindow`: the game's, or on a screen with no room for that with the
/// frame, the window's own. A window manager that keeps to it can then keep the window whole on the screen, and make
/// it as large as the screen in the full screen.
Extent leastSize(const Placement& window);

}  // namespace desktop

#pragma once

#include <memory>
#include <string>

#include "desktop/sdl.h"

namespace desktop {

/// Where the parts of a box lie, in pixels from the top left of what it is drawn on.
struct BoxLayout {
    SDL_Rect panel, heading, text, button;
};

/// The box for a heading and a text of these sizes, at this scale, in the middle of an area of `room`, with its spaces
/// round and between its parts at `spacing` of their size. Where the room is too low, the box keeps its size, and its
/// bottom edge with the button lies within the room.
BoxLayout layOutBox(SDL_Point room, SDL_Point heading, SDL_Point text, float scale, float spacing = 1);

/// A message with one button, OK, which the game draws itself over everything else, and which follows the mouse and
/// the keys. It needs nothing of the game's assets: its letters are built into the program, and the system's fonts
/// draw those that they lack. A line too wide for the box is broken, so that the letters keep their size. Only a box
/// too tall for its window is made wider, up to the window's width less a margin, and then smaller, but never so small
/// that it can't be read. In a window too small even for that, as one squeezed to a sliver, it shows what it can, and
/// in the window grown again it is whole once more.
class MessageBox {
public:
    MessageBox(std::string title, std::string text);
    MessageBox(MessageBox&& other) noexcept;
    MessageBox& operator=(MessageBox&&) = delete;
    ~MessageBox();

    /// Takes an event of the mouse or the keys, in the window's points. Returns whether it closes the box: a click that
    /// begins and ends on OK, or Return, Enter or Escape pressed and let go while the box shows.
    bool take(const SDL_Event& event);

    /// Whether what it shows has changed since it was last drawn.
    bool hasChanged() const { return changed_; }
    /// It must be drawn again, as after what lay beneath it was.
    void invalidate() { changed_ = true; }

    /// Draws the box in the middle of the renderer's output, over a game that fills the output at its own size of
    /// `game` pixels, behind a veil that dims it. The box is as large against the game as the game's own letters are.
    /// Leaves the renderer's colour and blend mode as it found them.
    void drawOverGame(SDL_Renderer* renderer, SDL_FPoint game);
    /// Draws the box alone, as the whole of the renderer's output, whose edge is the box's.
    void drawAlone(SDL_Renderer* renderer);

    /// The size in pixels of the box alone, where it may be as large as `room`.
    SDL_Point sizeAlone(SDL_Point room);
    /// Where it was last drawn.
    const BoxLayout& layout() const { return layout_; }

private:
    struct Words;
    /// What the box was last fitted to, with which it need not be laid out again.
    struct Fitting {
        int width = 0, height = 0;
        float scale = 0, share = 0;
        bool operator==(const Fitting&) const = default;
    };

    /// Lays the box out in the room, from this scale down to the one at which it fits, within `share` of the room's
    /// height where it can; the lines are broken for the room's width, and take all of it before the scale is made
    /// smaller. Returns the scale.
    float fitIn(SDL_Point room, float scale, float share);
    SDL_Point measurePixels(SDL_Renderer* renderer);
    void drawWords(SDL_Renderer* renderer);
    bool isOnButton(int x, int y) const;

    std::string title_;
    std::string text_;
    std::unique_ptr<Words> words_;  ///< As it was last laid out, and drawn.
    Fitting fitted_;
    BoxLayout layout_{};
    float scale_ = 1;       ///< The scale at which it was last laid out.
    float aloneScale_ = 1;  ///< The scale at which it was sized to a window of its own.
    SDL_FPoint pixelsPerPoint_{1, 1};
    bool downOnButton_ = false;  ///< The mouse went down on OK, and is not up yet.
    bool pressed_ = false;       ///< ... and is on OK now.
    bool keyDown_ = false;       ///< A key that closes the box went down while it showed.
    bool changed_ = true;
};

}  // namespace desktop

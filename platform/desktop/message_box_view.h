#pragma once

#include <memory>
#include <string>

#include "desktop/sdl.h"

namespace desktop {

/// Where the parts of a box lie, in pixels from the top left of what it is drawn on.
struct BoxLayout {
    SDL_Rect panel, heading, text, button;
};

/// The box for a heading and a text of these sizes, at this scale, in the middle of an area of `room`. Where the room
/// is too small, the box keeps its size and its middle, and the button lies within its bottom edge.
BoxLayout layOutBox(SDL_Point room, SDL_Point heading, SDL_Point text, float scale);

/// A message with one button, OK, which the game draws itself over everything else, and which follows the mouse and
/// the keys. It needs nothing of the game's assets: its letters are built into the program.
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

    /// Draws the box in the middle of the renderer's output, at a scale of its size, or smaller where it would not fit:
    /// over the game, behind a veil that dims it, or else alone, on its own colour. Leaves the renderer's colour and
    /// blend mode as it found them.
    void draw(SDL_Renderer* renderer, float scale, bool overGame);

    /// The size in pixels of the box alone, at a scale of 1.
    SDL_Point size();
    /// Where it was last drawn.
    const BoxLayout& layout() const { return layout_; }

private:
    struct Fonts;

    Fonts& fonts(float scale);
    BoxLayout layOutIn(SDL_Point room, float scale);
    bool isOnButton(int x, int y) const;

    std::string title_;
    std::string text_;
    std::unique_ptr<Fonts> fonts_;
    BoxLayout layout_{};
    SDL_FPoint pixelsPerPoint_{1, 1};
    bool downOnButton_ = false;  ///< The mouse went down on OK, and is not up yet.
    bool pressed_ = false;       ///< ... and is on OK now.
    bool keyDown_ = false;       ///< A key that closes the box went down while it showed.
    bool changed_ = true;
};

}  // namespace desktop

#pragma once

#include "core/helpers.h"

namespace pomvale {

/// White with a brown outline, as on every card.
TextStyle cardStyle(std::string font, float size);

/// A card with a message over a dimmed screen. It waits shrunk to nothing until it is opened. It has no listener: its
/// owner passes touches to press(), and keeps them from everything else while isOpen().
class Dialog : public Layer {
public:
    enum class Answer { None, Close, Done };

    struct Content {
        std::string textKey;
        std::string font = "arialbd.ttf";
        float fontSize = 25;
        Vec2 textPlace = kWindowCentre;
        Size textBox;            ///< Lines wrap in it. Without one there is a single line.
        bool isQuestion = true;  ///< It has a close button beside the done button.
    };

    explicit Dialog(const Content& content);

    /// "Ready for a new day?"
    static Dialog* newDay(std::string font = "arialbd.ttf");

    /// Grows in that time.
    void open(float seconds = 0.2f);
    /// Shrinks for a second, but counts as closed at once.
    void close();
    bool isOpen() const { return opened; }

    /// The button under the touch, which then pulses and clicks. A closed dialog has none.
    Answer press(const Touch* touch);

private:
    void resize(float seconds, float scale);

    Sprite* closeButton = nullptr;
    Sprite* doneButton = nullptr;
    bool opened = false;
};

/// Whether the touch is on the button, and the button at rest.
inline bool isPressed(const Node* button, const Touch* touch) {
    return !button->hasActions() && button->windowBox().contains(touch->location);
}

}  // namespace pomvale

/*
 * Shows a message card by scaling one node that is built once, at scale 0. The opened flag changes
 * as soon as open or close is called, not when the scaling ends, so a closing dialog already
 * ignores presses.
 */
#include "home/dialog.h"

#include "core/texts.h"

namespace pomvale {

TextStyle cardStyle(std::string font, float size) {
    TextStyle style = localStyle(std::move(font), size);
    style.outlineColor = {81, 33, 11};
    style.outlineWidth = 2;
    return style;
}

Dialog::Dialog(const Content& content) {
    setScale(0);
    createSprite(this, "Complete_PopupBg.png", kWindowCentre)->setScaleX(1.2f);
    createSprite(this, "NewDayPopup.png", kWindowCentre);

    TextStyle style = cardStyle(content.font, content.fontSize);
    style.box = content.textBox;
    addChild(create<Label>(QelMultiLanguageString(content.textKey), style), 100)->setPosition(content.textPlace);

    // Without a question there is no close button, and the done button moves from 582 to 502.
    // press skips the missing one.
    if (content.isQuestion) closeButton = createSprite(this, "close.png", {430, 260});
    doneButton = createSprite(this, "done.png", {content.isQuestion ? 582.0f : 502.0f, 260});
}

Dialog* Dialog::newDay(std::string font) {
    return create<Dialog>(Content{.textKey = "Ready for a new day?", .font = std::move(font)});
}

void Dialog::open(float seconds) {
    opened = true;
    resize(seconds, 1);
}

void Dialog::close() {
    opened = false;
    resize(1, 0);
}

void Dialog::resize(float seconds, float scale) {
    stopActions();  // Or the last closing, which is slower, would outlast an opening and hide an open dialog.
    // This easing first moves away from its target, so a closing dialog swells slightly before it
    // shrinks.
    run(easeBackIn(scaleTo(seconds, scale)));
}

Dialog::Answer Dialog::press(const Touch* touch) {
    for (Sprite* button : {closeButton, doneButton}) {
        if (!opened || !button || !isPressed(button, touch)) continue;
        TapEffect(button);
        TapSound();
        return button == doneButton ? Answer::Done : Answer::Close;
    }
    return Answer::None;
}

}  // namespace pomvale

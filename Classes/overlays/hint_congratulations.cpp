#include "overlays/hint_congratulations.h"

namespace pomvale {

Hint_Congratulations::Hint_Congratulations() : content(popupContent(globals.whichLevel)) {
    reportScreen("Hint_congratulation");
    globals.isCommonPopup = true;
    // Whatever pause the game beneath has begun, the popup must be answerable.
    schedule(&Hint_Congratulations::touchOnOff, 3);

    panel = addChild(create<Layer>());
    panel->setY(kWindow.height);
    enableBackKeyAfter(1);
    // It covers the window, so no touch that it takes may reach the game beneath, not even the one that presses OK.
    listenForTouches(true);
}

bool Hint_Congratulations::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (isPressed(okButton)) {
        closeHintByOk();
    } else if (isPressed(homeButton)) {
        closeResultBy(homeButton);
        scheduleOnce(&Hint_Congratulations::RemoveParent, 0.2f);
    } else if (isPressed(replayButton)) {
        disableInput();
        closeResultBy(replayButton);
        OpenView();
    }
    return true;
}

bool Hint_Congratulations::onBackKey() {
    if (isClosing) return shownOutcome != Outcome::None;
    if (shownOutcome != Outcome::None) closeResultByKey();
    else if (okButton) closeHintByKey();
    return isClosing;
}

Sprite* Hint_Congratulations::addButton(Node* parent, std::string_view picture, Vec2 position) {
    Sprite* button = createSprite(parent, picture, position);
    button->run(forever(pulse(0.2f, 0.9f)));
    return button;
}

bool Hint_Congratulations::isPressed(const Sprite* button) const {
    return button && !isClosing && button->box().contains(touchPoint);
}

void Hint_Congratulations::press(Sprite* button) {
    button->stopActions();
    button->run(pulse(0.1f, 0.9f));
}

Label* Hint_Congratulations::addLabel(Node* parent, std::string text, TextStyle style, Vec2 position) {
    Label* label = parent->addChild(create<Label>(std::move(text), std::move(style)));
    label->setPosition(position);
    return label;
}

}  // namespace pomvale

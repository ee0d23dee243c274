/*
 * Runs the bedroom on top of RoomHub. Two thought bubbles ride on the heroine's figure, and update
 * shows or hides them by the zone she stands in; a tap on one leads to the dress-up scene, on the
 * other to the new-day dialog. onTap gives the dialog the first claim, then the clouds and the
 * lamp, and holds the rest back while the room is sliding. The hit tests work in two spaces,
 * layerPoint within the room and touchPoint turned into window coordinates, which must not be
 * mixed.
 */
#include "rooms/room1/bedroom.h"

#include <utility>

#include "home/day_change.h"
#include "rooms/room1/layout.h"

namespace pomvale {

using namespace bedroom;

// Members are built in the order the class declares them, so dressUpBubble must stay declared
// before dressUpPicture, which is its child and is centred by its size.
MainView1::MainView1()
    : RoomHub(kLayout),
      dressUpBubble(addBubble("ViewPopup18.png")),
      dressUpPicture(createSprite(dressUpBubble, "Dressup_MainItem1.png", dressUpBubble->size().centre(), 4)),
      newDayBubble(addBubble("ViewPopup20.png")),
      newDayDialog(addChild(Dialog::newDay("bradybun.ttf"), 10)) {
    dressUpPicture->setScale(2);
    // tapClouds squeezes the clouds toward these anchors, so the right one folds into its right
    // edge and the left one into its left edge.
    object(kRightCloud)->setAnchor({1, 0.5f});
    object(kLeftCloud)->setAnchor({0, 0.5f});
    // exchange sets the flag and hands back its old value, so the slide is skipped on later visits
    // for as long as the flag stays set.
    if (!std::exchange(globals.layer_scroll, true)) slideIn();
    char_dummy->showArrowsAfter(10);
}

void MainView1::slideIn() {
    scroll_layer->setX(-512);
    scroll_layer->run(moveTo(1, {0, 0}));
}

Sprite* MainView1::addBubble(std::string_view picture) {
    Sprite* bubble = createSprite(char_dummy->figure(), picture, {180, 600}, 4);
    bubble->hide();
    return bubble;
}

void MainView1::update(float seconds) {
    const bool isAtWardrobe = kDressUpZone.contains(char_dummy->position());
    // Must run before setVisible below: a new picture, 1 to 4, is drawn on the frame the bubble
    // turns visible, and then stays while she remains in the zone.
    if (isAtWardrobe && !dressUpBubble->isVisible()) {
        dressUpPicture->setPicture(fmt::format("Dressup_MainItem{}.png", randomBelow(4) + 1));
    }
    dressUpBubble->setVisible(isAtWardrobe);
    newDayBubble->setVisible(kNewDayZone.contains(char_dummy->position()));
    RoomHub::update(seconds);
}

bool MainView1::onTap() {
    if (tapDialog() || tapClouds() || tapLamp()) return true;
    return !isSliding() && (tapPinkButton() || tapNewDayBubble() || tapDressUpBubble() || tapHeroine());
}

/// They draw back from the moon for a while.
bool MainView1::tapClouds() {
    // Both clouds run the same four seconds of actions, so the right one's state stands for the
    // pair. A tap during that time is left to the other handlers.
    if (object(kRightCloud)->hasActions() || !(tapObject(kRightCloud) || tapObject(kLeftCloud))) return false;
    for (const int cloud : {kRightCloud, kLeftCloud}) {
        object(cloud)->run(sequence(scaleTo(0.5f, 0, 1), delay(3), scaleTo(0.5f, 1)));
    }
    return true;
}

bool MainView1::tapLamp() {
    // Where the visible new-day bubble covers the touch, the lamp gives way, so the tap can still
    // reach tapNewDayBubble.
    return !isOnPicture(newDayBubble) && tapSwitch(kLamp, "MainView_Object3.png", "MainView_Object31.png");
}

bool MainView1::tapDialog() {
    const Touch touch{toWindow(touchPoint)};
    const Dialog::Answer answer = newDayDialog->press(&touch);
    if (answer == Dialog::Answer::None) return false;
    char_dummy->cancelArrows();
    if (answer == Dialog::Answer::Close) {
        newDayDialog->close();
    } else {
        // Input goes off before the scene opens, so another tap cannot open it twice during the
        // change.
        disableInput();
        openScene(createScene<DayChange>, kLongRing);
    }
    return true;
}

/// A bubble's touch area lies around this point, which takes no account of the size or facing of her figure.
Vec2 MainView1::touchCentre(const Sprite* bubble) const {
    const Vec2 unscaled = char_dummy->transform()(bubble->position());
    // If the transform only shifts by her position {447, 364}, a bubble at {180, 600} lands on
    // {627, 964}, and its touch centre is {627, 482}.
    return {unscaled.x, unscaled.y / 2};
}

bool MainView1::isOnPicture(const Sprite* bubble) const {
    return bubble->isVisible() && bubble->windowBox().contains(toWindow(touchPoint));
}

/// The touch area can miss a part of the picture, and reach over the heroine.
bool MainView1::isOnBubble(const Sprite* bubble, const Rect& touchArea) const {
    // Where the heroine herself is drawn the bubble refuses the tap, which then falls through to
    // tapHeroine.
    if (!bubble->isVisible() || char_dummy->isDrawnAt(layerPoint)) return false;
    return touchArea.contains(layerPoint) || isOnPicture(bubble);
}

bool MainView1::tapNewDayBubble() {
    if (!isOnBubble(newDayBubble, Rect::around(touchCentre(newDayBubble), newDayBubble->size()))) return false;
    char_dummy->cancelArrows();
    TapSound();
    newDayDialog->open(0.5f);
    return true;
}

bool MainView1::tapDressUpBubble() {
    constexpr float kPause = 0.3f;
    const auto [width, height] = dressUpBubble->size();
    const Vec2 centre = touchCentre(dressUpBubble);
    // The area is a strip half the bubble's height, starting 30 above the centre. A 200 by 160
    // bubble centred on {600, 480} takes x 500 to 700 and y 510 to 590.
    if (!isOnBubble(dressUpBubble, {centre.x - width / 2, centre.y + 30, width, height / 2})) return false;
    setOffToPlay();
    pauseInput(kPause);  // A popup opened now would leave its flags set in the dress-up.
    // The wait equals the input pause, so no tap gets in between her setting off and the scene
    // change.
    scheduleOnce(&MainView1::Replace_Dressup, kPause);
    return true;
}

}  // namespace pomvale

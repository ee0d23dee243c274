// The buttons, the dice and the thumbnails. The category and close buttons are menus, and take their own touches.

#include "minigames/dressup/wardrobe/dressup_view.h"

namespace pomvale {

using namespace wardrobe;

namespace {

/// Where the girl stands while a category is open.
constexpr Rect kDropZone{190, 145, 115, 425};
/// A finger that goes further than this is dragging.
constexpr float kTapReach = 50;
/// A finger that stays this close to where it came down taps, wherever the lifted thumbnail has got to.
constexpr float kWobble = 20;
/// A dragged thumbnail floats clear of the finger.
constexpr Vec2 kAboveFinger{0, 80};

}  // namespace

bool Dressup_View::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (isTapLocked) return true;
    if (isPhotoOpen) {
        if (isOn(photoSaveButton, photoFrame->fromWindow(touch->location))) pressSave();
        return true;
    }
    if (isOn(backButton, touchPoint) && !isBackPressed) pressBack();
    else if (isOn(cameraButton, touchPoint)) pressCamera();
    else if (isOn(diceButton, stageLayer->fromWindow(touch->location))) pressDice();
    else if (isShelfOpen()) pickUpThumbnail();
    return true;
}

void Dressup_View::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (!draggedThumb) return;
    const float reach = distance(fromWindow(touch->startLocation), touchPoint);
    if (reach > kWobble) hasWobbledOff = true;
    if (reach > kTapReach) isDraggedFar = true;
    draggedThumb->setGlobalZ(100);
    draggedThumb->setPosition(touchPoint + kAboveFinger);
    draggedThumb->show();
}

void Dressup_View::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
    if (isTapLocked) return;
    if (isDicePressed) releaseDice();
    if (draggedThumb) releaseThumbnail();
    Idel_Sound_Call();
}

void Dressup_View::pressDice() {
    Idel_Sound_Call();
    isDicePressed = true;
    TapSound();
    diceButton->setPicture("Dressup_Dies1.png");
}

void Dressup_View::releaseDice() {
    isDicePressed = false;
    diceButton->setPicture("Dressup_Dies.png");
    drawRandomOutfit();
}

void Dressup_View::pickUpThumbnail() {
    for (const Place& place : shelf(selectedCategory).places) {
        if (!isOn(place.thumbnail, touchPoint)) continue;
        Idel_Sound_Call();
        draggedThumb = place.thumbnail;
        draggedThumb->hide();
        isDraggedFar = hasWobbledOff = false;
        TapButtonSound();
        return;
    }
}

/// A tap puts an item on or takes it off; a drop on the girl only puts it on.
void Dressup_View::releaseThumbnail() {
    const int pickedItem = draggedThumb->tag();
    const Sprite* ghost = shelf(selectedCategory).place(pickedItem).ghost;
    const bool isTapped = !hasWobbledOff || (!isDraggedFar && meet(draggedThumb, ghost));
    const bool isDropped = draggedThumb->box().overlaps(kDropZone) && pickedItem != category(selectedCategory).worn();
    if (isTapped || isDropped) chooseItem(pickedItem);

    draggedThumb->setGlobalZ(0);
    draggedThumb->run(sequence(moveTo(0.3f, ghost->position()), showSelf()));
    draggedThumb = nullptr;
    lockTaps(0.4f);
}

void Dressup_View::lockTaps(float seconds) {
    isTapLocked = true;
    rescheduleOnce(&Dressup_View::Tap_Reset, seconds);
}

}  // namespace pomvale

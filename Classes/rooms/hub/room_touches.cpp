/*
 * Turns touches into taps, swipes of the view or a drag that leads the heroine. A touch first runs
 * the room's hit tests, and one on her arms her. Moves then either turn the armed heroine into a
 * led one or, if neither she nor a toy holds the finger, scroll the room. Lifting the finger lets
 * go of everything before the doors are tried. The handlers share `layerPoint`, `dragStart` and
 * `lastMove`.
 */
#include <algorithm>
#include <utility>

#include "overlays/loading_screen.h"
#include "rooms/hub/room_hub.h"

namespace pomvale {
namespace {

// How far the finger must have gone.
constexpr float kDragDistance = 25;
constexpr float kSwipeDistance = 10;

}  // namespace

// A finger at x 300 over a layer at -200 is at 500 in the room.
void RoomHub::track(const Touch* touch) { layerPoint = locate(touch) - scroll_layer->position(); }

// The star exchange is recognised by the tag that Open_UpdatePopup() gives it.
bool RoomHub::ignoresTouches() const { return isTap || globals.isLeveOpen || childByTag(kExchangeTag); }

bool RoomHub::onTouchesBegan(Touch* touch, Event*) {
    endGesture();  // The last touch may have ended while input was off.
    track(touch);
    if (ignoresTouches()) return true;
    // Must be set before onTap(), because tapHeroine() replaces it with her position.
    dragStart = touchPoint;
    // Keeps the same spot of the room under the finger: grabbed at 300 with the layer at -200, the
    // offset is 500, and a finger at 260 then puts the layer at -240.
    grabOffsetX = int(touchPoint.x - scroll_layer->x());
    onTap();
    return true;
}

void RoomHub::onTouchesMoved(Touch* touch, Event*) {
    if (ignoresTouches()) return;
    track(touch);
    if (char_dummy->isArmed()) {
        lastMove = touchPoint;
        if (distance(lastMove, dragStart) > kDragDistance) {
            char_dummy->beginDrag();
            hasBeenLed = true;
        }
    }
    if (!onDrag(*touch) && !char_dummy->isLed() && !char_dummy->isArmed() && !isSliding()) swipe();
}

/// Whether the finger has gone far enough is judged by the move before this one.
void RoomHub::swipe() {
    // If the moves of one touch lie 8, 12 and 20 from its start, the second is judged by the 8 and
    // does nothing, and the third by the 12 and scrolls.
    const float moveDelta = std::exchange(lastMove, touchPoint).x - dragStart.x;
    if (std::abs(moveDelta) <= kSwipeDistance) return;
    // std::clamp needs `scrollMin` to be no greater than `scrollMax`.
    scroll_layer->setX(std::clamp(touchPoint.x - float(grabOffsetX), layout.scrollMin, scrollMax));
}

void RoomHub::onTouchesEnded(Touch* touch, Event*) {
    track(touch);
    // Read before endGesture(), which ends the drag.
    const bool wasLed = char_dummy->isLed();
    endGesture();
    // Checked only after endGesture(), so that the heroine and the toys are let go of even when
    // the touch is otherwise ignored.
    if (ignoresTouches() || isSliding()) return;
    if (!wasLed) lastMove = touchPoint;
    logDebug("Vec2(POSX*{:.0f},POSY*{:.0f})", layerPoint.x, layerPoint.y);
    logDebug("POSX*{:.0f}", scroll_layer->x());
    char_dummy->showArrowsAfter(8);
    tryDoors();
}

void RoomHub::endGesture() {
    char_dummy->endDrag();
    onGestureEnd();
}

bool RoomHub::tapHeroine() {
    if (!char_dummy->box().contains(layerPoint)) return false;
    char_dummy->arm();
    dragStart = char_dummy->position();
    return true;
}

bool RoomHub::tapPinkButton() {
    const auto isHit = [this](const OfferHint* hint) { return hint->pink()->box().contains(layerPoint); };
    if (std::ranges::none_of(hint_pink, isHit)) return false;
    TapSound();
    Open_UpdatePopup();
    return true;
}

bool RoomHub::tapRequest() {
    if (!visitor_char || !visitor_char->isBubbleAt(layerPoint)) return false;
    setOffToPlay();
    globals.IsPhaseRedirect = true;
    globals.whichLevel = visitor_char->wish();
    openScene(createScene<LoadingScreen>, kAtOnce);
    return true;
}

bool RoomHub::tapChore() {
    const auto isHit = [this](const ChoreHint* hint) { return hint->shortcut()->box().contains(layerPoint); };
    if (std::ranges::none_of(hint_view, isHit)) return false;
    setOffToPlay();
    HintAnimation::ReplaceScene();
    return true;
}

void RoomHub::setOffToPlay() {
    char_dummy->cancelArrows();
    char_dummy->savePlace();
    TapSound();
}

bool RoomHub::tapObject(int number) {
    if (!object(number)->box().contains(layerPoint)) return false;
    TapSound();
    return true;
}

bool RoomHub::tapSwitch(int number, std::string_view usualPicture, std::string_view switchedPicture) {
    // The heroine is tested first, because tapObject() already makes the sound when it hits.
    if (char_dummy->isDrawnAt(layerPoint) || !tapObject(number)) return false;
    Sprite* sprite = object(number);
    setSwitched(sprite, !isSwitched(sprite));
    sprite->setPicture(isSwitched(sprite) ? switchedPicture : usualPicture);
    return true;
}

}  // namespace pomvale

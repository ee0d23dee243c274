#include <algorithm>

#include "minigames/puzzles/search/finding_stuff_view.h"

namespace pomvale {
namespace {

using namespace search_layout;

constexpr Rect kLampSwitch{1208, 495, 200, 200};
constexpr int kPenaltySeconds = 5;

}  // namespace

bool FindingStuffView::takesTouches() const {
    return !globals.isCommonPopup && !stopwatch->hasRunOut() && !globals.Winner && !playLayer->hasActions();
}

bool FindingStuffView::onTouchesBegan(Touch* touch, Event*) {
    // Noted even during a lock, which the touch may outlast: the table would jump if it went by an earlier grip.
    touchStart = locate(touch);
    grabOffsetX = int(touchPoint.x - playLayer->x());
    if (takesTouches() && isSearchReady && isOn(searchButton, touchPoint)) pressSearchButton();
    return true;
}

void FindingStuffView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (!takesTouches()) return;
    const float dragDistance = lastTouch.x - touchStart.x;
    lastTouch = touchPoint;
    if (std::abs(dragDistance) <= 10) return;
    const auto margin = float(globals.I5_Width);
    playLayer->setX(std::clamp(touchPoint.x - float(grabOffsetX), kFarthestScroll + margin, -margin));
}

void FindingStuffView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (!takesTouches()) return;
    lastTouch = touchPoint;
    // Only a drag to the right is no tap.
    if (lastTouch.x - touchStart.x < 5) tapTable(playLayer->fromWindow(touch->location));
}

void FindingStuffView::tapTable(Vec2 point) {
    for (int object = 0; object < kObjectCount; ++object) {
        if (!sceneObjects[object]->isVisible() || !tapAreas[object].contains(point)) continue;
        const auto target = std::ranges::find(targetNumbers, object);
        if (target != targetNumbers.end()) return takeTarget(int(target - targetNumbers.begin()));
        refuse(object);
        break;
    }
    if (Rect::around(point, {10, 10}).overlaps(kLampSwitch)) switchLamp();
}

void FindingStuffView::takeTarget(int index) {
    const Slot& slot = slots[index];
    Sprite* object = sceneObjects[targetNumbers[index]];
    restartIdleVoice();
    playLayer->run(delay(1.2f));
    targetMarker->hide();
    object->hide();

    // The panel's corner is the window's, so a place in the one is the same place in the other.
    slot.found->run(sequence(place(object->windowPosition()), showSelf(), repeat(pulse(0.1f, 1.1f), 2),
                             spawn(moveTo(0.5f, slot.wanted->position()), scaleTo(0.5f, kSlotScale))));
    slot.sparkle->restart();
    playEffect("object tap sparkle.mp3");
    slot.wanted->run(
        sequence(delay(0.9f), fadeOut(0), delay(0.2f), call(this, &FindingStuffView::White_ParticleStopped)));
    slot.tick->run(sequence(delay(1), fadeIn(0)));

    scheduleOnce(&FindingStuffView::Appriciation, 1.5f);
    // The next find may come before this one's check is due, so each has a timer of its own.
    scheduleOnce(fmt::format("check slot {}", index), 2, [this] { LevelComplete(); });
    if (++findCount == kTargetCount) stopClock();
}

void FindingStuffView::White_ParticleStopped() {
    for (const Slot& slot : slots) slot.sparkle->stop();
}

void FindingStuffView::refuse(int index) {
    Sprite* object = sceneObjects[index];
    restartIdleVoice();
    playLayer->run(delay(1));
    stopwatch->takeOff(kPenaltySeconds);
    playEffect("wrong tap.mp3");
    crossSprite->run(sequence(place(object->windowPosition()), fadeIn(0), fadeOut(1)));

    const Vec2 home = object->position(), nudge{2, 2};
    object->run(repeat(sequence(easeBackOut(moveTo(0.1f, home + nudge)), moveTo(0.1f, home - nudge), place(home)), 2));
    scheduleOnce(&FindingStuffView::Wrong_Appriciation, 0.4f);
}

void FindingStuffView::switchLamp() {
    restartIdleVoice();
    isLampLit = !isLampLit;
    lampSprite->run(pulse(0.2f, 0.95f));
    lampSprite->setPicture(isLampLit ? "HS_lamp1.png" : "HS_lamp0.png");
}

}  // namespace pomvale

/*
 * Turns the child's touches into fishing: the finger carries the rod, picks a fish whose mouth is
 * open and lands it at the basket. Picking and landing are tested only as the finger moves, so a
 * mouth that opens over a resting finger waits for the next move.
 */
#include "minigames/water/fishing/fish_view.h"

namespace pomvale {
namespace {

using namespace fishing;

constexpr float kTilt = -20;
constexpr Vec2 kRodRest{917, 312};

}  // namespace

bool FishView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup || isTouch || hasEnded || !isOn(player.rod, touchPoint)) return true;
    player.rod->stopActions();
    TapButtonSound();
    settingPanel->HideUI();
    isDragging = true;
    tilt(player, kTilt);
    if (!introVoicePlayed) startContest();
    return true;
}

void FishView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup || !isDragging) return;
    player.rod->setPosition(touchPoint + kRodOffset);
    for (Fish& each : fish) {
        const bool isUnderNet = pickArea(each.sprite->windowPosition()).contains(touchPoint + kPickOffset);
        // The net is checked anew for each fish, since one pick fills it. A fish at (400, 300) is
        // picked with the finger between x 356 and 456 and y 300 and 400.
        if (!isHoldingFish() && each.mouthOpen && isUnderNet) fishAddToRoadUser(each);
    }
    if (isHoldingFish() && isOn(player.basket, touchPoint + kDropOffset)) fishAddToNetUser();
}

/// A fish stays in the net, to be landed with a later drag.
void FishView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    logTouchPoint();
    // The end of the contest may have put the rod down already; the settings panel then stays
    // hidden.
    if (!isDragging) return;
    settingPanel->ShowUI();
    isTouch = true;
    scheduleOnce(&FishView::setIsTouch, 0.5f);
    putRodDown();
    background->run(panelSoundAfter(0.1f));
}

void FishView::putRodDown() {
    isDragging = false;
    player.rod->stopActions();  // A return that is under way would add up with this one.
    player.rod->run(moveTo(0.5f, kRodRest));
}

void FishView::fishAddToRoadUser(Fish& target) {
    basketRing->show();
    take(player, target);
}

void FishView::fishAddToNetUser() {
    basketRing->hide();
    land(player, computer);
    particleLayer->ResetParticle(false, player.basket->position(), 0.1f);

    if (player.catches == 4) say("Be quick.mp3");
    if (player.catches == 7) say("Wonderful.mp3");
    ++userStreak;
    // The third catch in a row draws for praise, and each later one brings the urging line, until
    // a catch by the computer resets the count.
    if (userStreak > 3) say(kUrgeToWin);
    else if (userStreak == 3) say(streakPraise(1 + randomBelow(15)));
}

}  // namespace pomvale

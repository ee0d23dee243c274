/*
 * Wipes the dirt layer with the mop and measures progress by the check points that are left.
 * Dragging wipes and counts until a dip is due; then both stop until the eraser meets the bucket,
 * where dipMop takes the mop out of the player's hand, rinses it and offers it again. When few
 * enough points remain, finishMopping clears the rest and leads to the win.
 */
#include <algorithm>

#include "minigames/cleaning/floor/clean_view.h"

namespace pomvale {
namespace {

using namespace floor_layout;

constexpr Rect kBucketOpening{879, 493, 100, 100};

// By the number of check points left.
constexpr bool isDipDue(std::size_t left) { return left == 100 || left == 50; }
// The last four marks are forgiven, so a missed corner cannot hold up the game: going from 5 to 4
// ends it.
constexpr bool isClean(std::size_t left) { return left <= 4; }

}  // namespace

void CleanView::bringMop() {
    phase = Phase::Mop;
    mop->setPosition({1200, 396});
    mop->run(sequence(delay(4), spawn(CCSoundAction("Tool Entry & Exit 1.mp3", 1), moveTo(1, {920, 250})),
                      call(this, &CleanView::setToolReady), call(this, &CleanView::setToolAction),
                      CCSoundAction("Now mop the floor.mp3", 3)));
    // The arm's two delays add up to the mop's 4 seconds, so both set off together.
    toolHand->run(sequence(delay(2), place(kHandAway), delay(2), moveTo(1, kHandRest)));
}

void CleanView::grabMop() {
    mopHeld = true;
    // Undoes the order of 255 that a dip leaves behind.
    mop->setZ(15);
    takeTool({1310, 403}, 0.5f);
    if (mopNeedsWater) askForWater();
}

void CleanView::dragMop() {
    settingPanel->HideUI();
    wiggleMop();
    mop->setPosition(touchPoint);
    bucketPopup->setPosition(touchPoint - Vec2{50, 45});
    playGuardedEffect("mop sweep.mp3", 0.65f);
    // Dirt builds up by 1 per move: 249 becomes 250, and the next move jumps to kOpaque.
    mopDirt->setOpacity(mopDirt->opacity() < 250 ? mopDirt->opacity() + 1 : kOpaque);

    // A dirty mop wipes nothing until it meets the bucket.
    const auto mayWipe = [this] {
        if (mopNeedsWater && eraser->box().overlaps(kBucketOpening)) dipMop();
        return !mopNeedsWater;
    };
    // The start moves up only after a successful wipe; otherwise the next stroke still begins at
    // the old point.
    if (dirtLayer->wipe(strokeStart, touchPoint, mayWipe)) strokeStart = touchPoint;
    if (!mopNeedsWater) countWipedSpot();
}

void CleanView::releaseMop() {
    bucketPopup->hide();
    mopHeld = false;
}

void CleanView::wiggleMop() {
    if (!startCooldown(background, 0.6f)) return;
    mop->stopActions();
    mop->setRotation(0);
    mop->run(sequence(rotateTo(0.3f, 20), rotateTo(0.3f, 0)));
}

void CleanView::countWipedSpot() {
    const auto spot = std::ranges::find_if(checkPoints, [this](Vec2 point) { return isOn(eraser, point); });
    if (spot == checkPoints.end()) return;
    checkPoints.erase(spot);
    logDebug("dorwick...{}", checkPoints.size());
    // One mark goes at a time, so the count cannot skip 100 or 50. It then rests there, as dragMop
    // stops counting until the dip, and goes on with 99 or 49.
    if (isDipDue(checkPoints.size())) {
        mopDirt->setOpacity(kOpaque);
        mopNeedsWater = true;
        askForWater();
    }
    if (isClean(checkPoints.size())) finishMopping();
}

void CleanView::askForWater() { bucketPopup->run(sequence(showSelf(), delay(2), hideSelf())); }

void CleanView::dipMop() {
    // Keeps the mop from being grabbed until the closing fadeIn makes it fully opaque again.
    mop->setOpacity(kRinsing);
    mopHeld = false;
    mopNeedsWater = false;
    bucketPopup->hide();

    // Despite their names these change the drawing order: the rim covers the mop for as long as it is in the bucket.
    const Action setOpacityBucket = call([this] { bucketTop->setZ(100); });
    const Action setOpacityMop = CCZorderLocal(255);
    const Action plunge = sequence(moveTo(0.3f, {900, 638}), sound("mop dip in water.mp3"), moveTo(0.3f, {900, 554}),
                                   call(this, &CleanView::setWaterParticle));
    // The rim rises to 100 once the mop is above the bucket, hiding its plunges. The mop goes to
    // 255 before it comes down in front, and only then does Resest_Mop lower the rim.
    mop->run(sequence(moveTo(0.5f, {900, 645}), setOpacityBucket, repeat(plunge, 3), moveTo(0.5f, {900, 660}),
                      setOpacityMop, moveTo(0.5f, {900, 250}), call(this, &CleanView::Resest_Mop),
                      call(this, &CleanView::setToolAction), call(this, &CleanView::setToolReady), fadeIn(0.1f)));
}

void CleanView::setWaterParticle() {
    mopDirt->setOpacity(0);
    waterParticle->restart();
}

void CleanView::Resest_Mop() {
    bucketTop->setZ(1);
    toolHand->setZ(2);
    toolHand->stopActions();
    toolHand->run(moveTo(0.3f, kHandRest));
}

void CleanView::finishMopping() {
    floorClean = true;
    mopHeld = false;
    settingPanel->ShowUI();
    Appriciation();
    dirtLayer->clear();
    mop->run(sequence(spawn(CCSoundAction("Tool Entry & Exit 1.mp3", 1), easeBackOut(moveTo(1, {1200, 763}))),
                      place(kParked)));
    sparkle();
    scheduleOnce(&CleanView::setViewCompl, 2);
}

}  // namespace pomvale

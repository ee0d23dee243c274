/*
 * Builds the floor game's scene and passes touches to the tool of the current step. Play begins in
 * startingvocal, which sends in the broom; after that `phase` picks the tool that beckons, and
 * finishing a step brings in the next tool. A touch that grabs a tool sets one of three held
 * flags, and the rest of the touch follows that flag. A drag may clear its own flag when the tool
 * reaches its goal, so further moves of the same touch do nothing.
 */
#include "minigames/cleaning/floor/clean_view.h"

namespace pomvale {
namespace {

using namespace floor_layout;

constexpr std::array kClosingLines{"Superb the floor shines.mp3", "Now the floor shines.mp3"};

}  // namespace

CleanView::CleanView() : MiniGame(kFloorGame, "Clean View") {
    globals.isViewStart = true;
    enableInput();
    showHint();
    for (HintAnimation*& hint : roundHints) hint = addPointers(200);
    for (ParticleSetup*& bursts : particles) bursts = addBursts(200);
    addSettingPanel();
    // The room comes before the tools because buildTools names the pan's copies after `garbage`.
    // Both come before scheduleUpdate, since update reads broomHead and the litter on each frame.
    buildRoom();
    buildTools();

    scheduleOnce(&GameLayer::TouchEnable, 3);
    scheduleUpdate();
    listenForTouches();
}

void CleanView::buildRoom() {
    background = createSprite(this, "CV_I_Pad.png", kWindowCentre);
    dirtLayer = addChild(create<ErasableLayer>());
    dirtLayer->paint("CV_Dirt_1.png", {518, 292});
    eraser = createSprite(this, "fire.png", kParked, -1);
    eraser->setScale(5);
    dirtLayer->setEraser({.sprite = eraser, .blend = Blend::EraseByColor, .offset = {10, -125}, .spins = true});
    // Each point goes in twice and countWipedSpot takes out one copy per move, so ten points would
    // start the count at 20 and a spot is used up only when met twice.
    for (const Vec2 point : kCheckPoints) checkPoints.insert(checkPoints.end(), 2, point);

    createSprite(this, "CV_Bucket_Back.png", {906, 463});
    bucketTop = createSprite(this, "CV_Bucket_Top.png", {906, 449}, 1);
    createSprite(this, "CV_Dustbin.png", {386, 570});
    dustbinLid = createSprite(this, "Dustbeen_close.png", {387, 622});
    binDropPoint = addHidden(this, "CV_DustPan.png", {370, 523});

    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = createSprite(this, fmt::format("CV_garbageObject{}.png", i + 1), kLitter[i].start, 15);
        garbage[i]->setOpacity(kUntouched);
    }
}

void CleanView::buildTools() {
    toolHand = createSprite(this, "CV_Hand-long.png", kHandAway, 1);
    broom = createSprite(this, "CV_Broom.png", {1500, 403}, 15);
    // A child of the scene, not of the broom, so it does not follow by itself: dragBroom has to
    // place it after each move.
    broomHead = createSprite(this, "fire.png", broom->position(), -250);
    broomHead->setScale(0.3f);
    broomDust = addHidden(broom, "BroomDust1.png", {120, 45}, 15);

    dustPan = createSprite(this, "CV_Dust_Pan.png", kParked, 50);
    for (std::size_t i = 0; i < panGarbage.size(); ++i) {
        panGarbage[i] = addHidden(dustPan, garbage[i]->name(), {60, 50});
        panGarbage[i]->setScale(0.8f);
    }

    mop = createSprite(this, "CV_Mop.png", kParked, 15);
    mop->setScale(1.2f);
    mopDirt = addTransparent(mop, "Mop_dirt.png", {53, 163}, 15);
    bucketPopup = addHidden(this, "CV_Bucket_popup.png", {487, 232}, 10);
    bucketPopup->setRotation(-30);
    waterParticle = addStoppedParticles(this, "waterBucketpart.plist", {900, 475}, 100);
}

void CleanView::checkViewStart() {
    globals.isViewStart = false;
    scheduleOnce(&CleanView::startingvocal, 0);
}

void CleanView::startingvocal() {
    scheduleOnce(&CleanView::setToolReady, 1);
    playEffect("Tool Entry & Exit 2.mp3");
    broom->run(sequence(moveTo(1, {935, 250}), call(this, &CleanView::setToolAction),
                        CCSoundAction("Clean the floor with the broom.mp3", 3)));
    bucketPopup->run(beckon());
    toolHand->run(moveTo(1, kHandRest));
}

bool CleanView::onTouchesBegan(Touch* touch, Event*) {
    strokeStart = locate(touch);
    if (globals.isCommonPopup) return true;
    // `panBusy` and kRinsing lock a tool that is moving by itself. Without them a grab could pull
    // it out of its running sequence.
    if (canGrab(broom)) grabBroom();
    else if (canGrab(dustPan) && !panBusy) grabDustPan();
    else if (canGrab(mop) && mop->opacity() != kRinsing && !floorClean) grabMop();
    return true;
}

void CleanView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    if (broomHeld) dragBroom();
    else if (dustPanHeld) dragDustPan();
    else if (mopHeld) dragMop();
}

void CleanView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
    if (globals.isCommonPopup) return;
    // A tool stays where it is let go.
    if (broomHeld || dustPanHeld || mopHeld) scheduleOnce(&CleanView::setToolReady, 1);
    // The releases clear the held flags, so they must come after the test that schedules
    // setToolReady.
    if (broomHeld) releaseBroom();
    else if (dustPanHeld) releaseDustPan();
    else if (mopHeld) releaseMop();
    settingPanel->ShowUI();
}

bool CleanView::canGrab(const Sprite* tool) const {
    // toolReady alone is not enough: while the arm is still moving in or out, the tool stays
    // locked.
    return isOn(tool, touchPoint) && toolReady && !toolHand->hasActions();
}

/// The arm that offered the tool withdraws.
void CleanView::takeTool(Vec2 handTarget, float seconds) {
    toolReady = false;
    toolHand->run(moveTo(seconds, handTarget));
    TapButtonSound();
}

// Starts the waiting motion of the tool that `phase` names, so `phase` must be set first. The pan
// and the mop pulse without end and set toolReady after each pulse; that goes on until their
// actions are stopped.
void CleanView::setToolAction() {
    if (phase == Phase::Sweep) return broom->run(beckon());
    Sprite* tool = phase == Phase::DustPan ? dustPan : mop;
    tool->run(forever(sequence(pulse(0.5f, 1.1f), call(this, &CleanView::setToolReady))));
}

void CleanView::Appriciation() { playOneOf(kTaskPraise); }

void CleanView::sparkle() {
    particles[0]->ResetParticle(false, kSparkles[0], 1);
    for (std::size_t i = 1; i < particles.size(); ++i) particles[i]->ResetParticle1(false, kSparkles[i], 1);
}

void CleanView::setViewCompl() {
    playOneOf(kClosingLines);
    globals.Winner = true;
    particles[0]->ResetParticle(true, kWindowCentre, 1);
    scheduleOnce(&CleanView::Congratulations, 2);
}

void CleanView::Congratulations() {
    showWin();
    park(settingPanel);
}

}  // namespace pomvale

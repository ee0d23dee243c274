/*
 * Builds the toilet scene and hands touches to the tool in use. The sprites are made up front and
 * parked out of the way, so the steps just move, show or fade them. A new touch starts at most one
 * action, chosen by phase, the ready flags and opacity. Its moves and its end then go to whichever
 * tool has its held or gripped flag set, and a step that finishes in mid-drag clears that flag, so
 * the rest of the drag does nothing.
 */
#include "minigames/cleaning/toilet/toilet_view.h"

namespace pomvale {

using namespace toilet_layout;

ToiletView::ToiletView() : MiniGame(kToiletGame, "ToiletView") {
    hidePromotion();
    globals.isViewStart = true;
    particleSetup = addBursts(200);
    addSettingPanel();
    hintAnimation = addPointers(1000);
    showHint(1000);
    buildToilet();
    buildTools();
    buildGauge();
    buildPointers();

    // Even a delay of 0 waits for the scheduler, so the germs are made after the constructor has
    // finished and background exists for their blinking.
    scheduleOnce(&ToiletView::setGerms, 0);
    enableBackKeyAfter(1);
    listenForTouches();
    squeeze(background);
}

void ToiletView::buildToilet() {
    background = createSprite(this, "TV_Ipad.png", kWindowCentre);
    createSprite(this, "TV_Shadow.png", {733, 88});
    handle = createSprite(this, "TV_Handdle_new.png", {786, 644});
    // Anchored at its left end, the handle swings about that end when pullHandle rotates it.
    handle->setAnchor({0, 0.5f});
    createSprite(this, "TV_New_Toilet.png", {508, 391});
    createSprite(this, "TV_Top_Part.png", {512, 382}, 30);
    createSprite(this, "TV_Inner.png", {512, 386});
    bowlWater = createSprite(this, "TV_Inner_Water.png", {533, 324}, 100);
    dirt = createSprite(this, "TV_Dire.png", {511, 382});
    for (std::size_t i = 0; i < stuckPieces.size(); ++i) {
        stuckPieces[i] = createSprite(this, fmt::format("TV_Stuck_Big{}.png", i + 1), kStuckPieces[i].stuck, 100);
    }
}

void ToiletView::buildTools() {
    toolTray = createSprite(this, "ToiletView_hand.png", trayOut(), 40);
    trayCup = createSprite(this, "TV_Cleaner.png", kParked, 40);
    traySpray = createSprite(this, "TV_Spray.png", kParked, 40);
    trayBrush = createSprite(this, "TV_Brush.png", kParked, 40);
    for (Sprite* tool : {trayCup, traySpray, trayBrush}) tool->setScale(0.8f);
    // canTake refuses a tool that is not opaque, so these two stay locked until offer is called
    // for them. The cup comes first and needs no such lock.
    for (Sprite* tool : {traySpray, trayBrush}) tool->setOpacity(kNotOffered);

    cup = createSprite(this, "TV_Cleaner.png", kParked, 100);
    // With the anchor at the bottom edge, the strokes stretch the cup upwards while its rim stays
    // on the drain.
    cup->setAnchor({0.5f, 0});
    spray = createSprite(this, "TV_Spray.png", kParked, 200);
    sprayCloud = createSprite(spray, "ToiletView_SprayPartcl.png", {-70, 126}, -1);
    foam = addStoppedParticles(this, "bubble.plist", {}, 100);
    brush = createSprite(this, "TV_Brush.png", kParked, 100);
    // Serves by its box and not its picture: carryCup and dragSpray move it along with the tool
    // and test it against the blockage or the germs.
    contactMarker = createSprite(this, "TV_Germs1.png", kParked, 1000);
    for (Sprite* sprite : {cup, spray, sprayCloud, brush, contactMarker}) sprite->hide();
}

void ToiletView::buildGauge() {
    gaugeBack = createSprite(this, "TV_progressBarBack.png", kGaugeAway, 100);
    progressBar = addChild(ProgressBar::createRadial("TV_progressBar.png"), 100);
    progressBar->setPosition(kGaugeAway);
    // A radial bar fills clockwise from the top, so 50 percent covers the right half; a quarter
    // turn back makes that the upper half.
    progressBar->setRotation(-90);
    gaugeFront = createSprite(this, "TV_progressBarFront.png", kGaugeAway, 100);
    gaugeNeedle = createSprite(this, "TV_Tick.png", kNeedleAway, 100);
    gaugeNeedle->setAnchor({0.2f, 0});
    gaugeNeedle->setRotation(kNeedleAtZero);
}

void ToiletView::buildPointers() {
    dragHand = addTransparent(this, "Common_Indication_Hand.png", kParked, 100000);
    // It pulses from the start but stays transparent until the flush step, and until then the
    // handle does not react.
    handleRing = addTransparent(this, "Common_Indication_Round.png", {897, 669}, 1000);
    handleRing->setScale(0.8f);
    handleRing->run(ringPulse());
}

bool ToiletView::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = locate(touch);
    if (globals.isCommonPopup) return true;
    // The seated cup is tried before the tray, and cupDone shuts out both cup branches once the
    // pumping is over.
    if (isOn(cup, point) && strokeReady && !cupDone) gripCup();
    else if (isOn(trayCup, point) && toolReady && !cupDone) takeCup();
    else if (phase == Phase::Spray && canTake(traySpray, spray)) takeSpray();
    else if (phase == Phase::Brush && canTake(trayBrush, brush)) takeBrush();
    else if (isOn(handle, point) && handleRing->opacity() == kOpaque) pullHandle();
    return true;
}

void ToiletView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    if (cupHeld) carryCup();
    else if (strokeReady && cupGripped) pump();
    else if (sprayHeld) dragSpray();
    else if (brushHeld) dragBrush(*touch);
}

void ToiletView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    logTouchPoint();
    if (cupHeld) returnCup();
    // A stroke clears strokeReady for a moment, so cupGripped is tested as well; otherwise a
    // finger lifted just then would leave the cup gripped and stretched.
    if (strokeReady || cupGripped) releaseSeatedCup();
    if (sprayHeld) returnSpray();
    if (brushHeld) returnBrush();
}

}  // namespace pomvale

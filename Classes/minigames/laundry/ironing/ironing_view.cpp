/*
 * Plays an ironing game as a loop of phases, one cloth at a time. startPlay has carryClothIn bring
 * the first cloth; ForVisit then turns it into an erasable picture, and TouchOn moves the phase to
 * IronReady. From there the touch handlers hand each touch to ironing or folding by phase.
 * comeNextCloth advances Cloth_Number, which selects what cloth() returns, and starts the round
 * again. The delays must match the movements they wait for.
 */
#include "minigames/laundry/ironing/ironing_view.h"

namespace pomvale {
namespace {

constexpr int kTopPopupZ = 200000;
constexpr int kIronZ = 55;
constexpr Vec2 kClothPlace{524, 304};
constexpr Vec2 kHandAway{-200, 320};
constexpr std::array kNextClothLines{"Time for the next cloth.mp3", "So let's take it another cloth.mp3"};

}  // namespace

IroningView::IroningView() : MiniGame(kIroningGame, "IroningView") {
    hidePromotion();
    addSettingPanel();
    Particle_Layer = addBursts(1000);
    Swipe_Hint = addPointers(100);
    squeezePopups();
    showHint(kTopPopupZ);
    globals.isViewStart = true;

    Iron_Background = createSprite(this, "Iron_Ipadbg.png", kWindowCentre);
    Ironing_Table = createSprite(this, "Iron_Table.png", {514, 310});
    randmGen();
    buildCheckPoints();
    buildTools();

    enableBackKeyAfter(1);
    listenForTouches();
}

void IroningView::randmGen() {
    // The order of `clothes` is the order of play. A flat cloth at z 28 lies under the wrinkle
    // texture at 30; a crumpled one at 60 travels above the iron at 55.
    for (const Garment& garment : clothSet(randomBelow(kClothSetCount) + 1)) {
        clothes.push_back({garment, createSprite(this, garment.crumpled, {-254, 304}, 60),
                           createSprite(this, garment.flat, {-2000, 304}, 28)});
    }
    Fold_Line1 = createSprite(this, "IronView_LineIndi1.png", kParked, 99);
    Fold_Line1->setScaleY(1.8f);
    Fold_Line2 = createSprite(this, "IronView_LineIndi2.png", kParked, 99);
    for (Sprite* line : {Fold_Line1, Fold_Line2}) line->run(forever(blink(0.5f, 1)));
}

void IroningView::buildTools() {
    Iron_Sprite = createSprite(this, "Iron.png", kIronRest, kIronZ);
    Cloth_Hand = createSprite(this, "IronView_Hand.png", kHandAway, 60);
    Cloth_Hand->setScaleX(-1);

    Wrinkle_Texture = addChild(create<ErasableLayer>(), 30);
    Wrinkle_Texture->hide();
    Iron_Eraser = createSprite(this, "Iron.png", kParked, -45);
    Iron_Eraser->setScale(0.5f);
    Wrinkle_Texture->setEraser({.sprite = Iron_Eraser});

    Steam_Particle = addParticles(this, "Libbi_steam.plist", kParked, 61);
    Steam_Particle->hide();
}

void IroningView::checkViewStart() {
    globals.isViewStart = false;
    // The first cloth pauses at y 334, 30 above its place, and so comes down onto the board. Later
    // ones pause at 304 and glide in level.
    carryClothIn(334);
    scheduleOnce(&IroningView::ForVisit, 3.02f);
}

void IroningView::comeNextCloth() {
    // The second cloth comes without a line, as Cloth_Number is then 2; from the third on one is
    // played.
    if (++Cloth_Number > 2) playOneOf(kNextClothLines);
    disableInput();
    // Undoes the z of 70 from pickUpIron, so that the cloth passes over the iron. The endless
    // pulse lasts until pickUpIron stops it.
    Iron_Sprite->setZ(kIronZ);
    Iron_Sprite->run(forever(sequence(delay(2), pulse(0.5f, 1.1f))));
    carryClothIn(304);
    logDebug("Cloth Enter");
    scheduleOnce(&IroningView::ForVisit, 3);
}

/// The hand holds the cloth out for a second, and withdraws while the cloth glides onto the board.
void IroningView::carryClothIn(float pauseY) {
    const auto inset = float(globals.I5_Width);
    // This takes 1 + 1 + 1 seconds, so callers must not run ForVisit sooner than 3 seconds from
    // now.
    cloth().crumpled->run(sequence(moveTo(1, {153 + inset, pauseY}), delay(1), moveTo(1, kClothPlace)));
    Cloth_Hand->run(sequence(moveTo(1, {57 + inset, 320}), delay(1), moveTo(0.6f, kHandAway)));
    // A copy, because dragIron erases from it and the next cloth needs the full set again.
    liveCheckPoints = Check_Point;
    Fold_Step = 0;
    isEncouraged = false;
}

/// From here on the crumpled cloth is only a picture on the wrinkle texture, with the flat one hidden under it.
void IroningView::ForVisit() {
    cloth().folding->setPosition(kClothPlace);
    for (Sprite* sprite : {Iron_Background, Ironing_Table, cloth().crumpled}) Wrinkle_Texture->paint(*sprite);
    Wrinkle_Texture->show();
    // Must follow the painting: a sprite of zero width would leave no wrinkles on the texture.
    cloth().crumpled->setScaleX(0);
    logDebug("Cloth Visit");

    Iron_Sprite->run(beckon(0.7f));
    scheduleOnce(&IroningView::TouchOn, 0.8f);
}

void IroningView::TouchOn() {
    enableInput();
    phase = Phase::IronReady;
}

bool IroningView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return true;
    touchStart = touchPoint;
    if (phase == Phase::IronReady && isOn(Iron_Sprite, touchPoint)) pickUpIron();
    return true;
}

void IroningView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    if (phase == Phase::Ironing) dragIron(*touch);
    else if (phase == Phase::Folding && isOn(cloth().folding, touchPoint)) swipe();
}

void IroningView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    // If the drag has already finished the ironing, the phase is no longer Ironing, so lifting the
    // finger neither sends the iron home twice nor brings back IronReady.
    if (phase == Phase::Ironing) putIronDown();
    logTouchPoint();
}

void IroningView::leveldone() {
    settingPanel->HideUI();
    Particle_Layer->ResetParticle(true, kWindowCentre, 0);
    run(CCSoundAction("Finally we are done.mp3", 3));
    globals.Winner = true;
    scheduleOnce(&IroningView::ViewComplete, 3);
}

/// Input has been off since the last fold. The popup switches it on.
void IroningView::ViewComplete() { showWin(kTopPopupZ); }

}  // namespace pomvale

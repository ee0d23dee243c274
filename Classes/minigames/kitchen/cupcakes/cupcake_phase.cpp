/*
 * Sets up the cupcake game, hands its touches to the steps, and holds what the steps share. A new
 * touch goes by stepIndex; a moved or lifted finger goes by what is held, then by the bowl, then
 * by the running mixer. Picking sets heldItem, and endDrag clears it once the thing is dropped or
 * let go. Until checkViewStart has run, new touches do nothing.
 */
#include "minigames/kitchen/cupcakes/cupcake_phase.h"

namespace pomvale {
namespace {

using namespace cupcake_layout;

constexpr int kTopPopupZ = 200000;
constexpr int kEffectsZ = 1000000;
constexpr int kPulsingFruits = 4;

}  // namespace

CupCakePhase::CupCakePhase() : MiniGame(kCupcakeGame, "CupCakePhase") {
    hidePromotion();
    squeezePopups();
    showHint(kTopPopupZ);
    particleSetup = addBursts(kEffectsZ);
    hintAnimation = addPointers(kEffectsZ);
    addSettingPanel();
    // The first pulse comes after 3 seconds, so the icons that it picks from are built by then.
    pulseWhenIdle(3);

    background = createSprite(this, "CupCake_Iphone.png", kWindowCentre);
    buildPanel();
    buildMixer();
    buildMixBar();
    buildCones();
    buildTray();
    whiteFlash = addTransparent(this, "Cupcake_whiteBG.png", kWindowCentre, 99999);

    enableBackKeyAfter(1);
    listenForTouches();
}

void CupCakePhase::checkViewStart() {
    isPlayStarted = true;
    scheduleOnce(&GameLayer::TouchEnable, 2);
    openMixer(1, 1);
    playAfter(1.5f, "Panel Entry.mp3");
}

bool CupCakePhase::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (!isPlayStarted) return true;
    switch (stepIndex) {
        case Step::Ingredients: pickTool(); break;
        case Step::Fruit: pickFruit(); break;
        case Step::Mixer: pressSwitch(); break;
        case Step::Bowl: liftBowl(); break;
        case Step::Frosting: frostCup(); break;
        case Step::Garnish: pickGarnish(); break;
        case Step::Done: break;
    }
    // Claims the touch even if nothing was hit, so that its moves and its end are reported too.
    return true;
}

void CupCakePhase::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    if (heldItem || isBowlHeld) settingPanel->HideUI();

    // heldItem counts in a different table in each step, so the step decides how to read it: 2 is
    // the sugar among the ingredients, but the third plate among the fruits.
    if (heldItem && stepIndex == Step::Ingredients) dragTool(*heldItem);
    else if (heldItem && stepIndex == Step::Fruit) dragFruit(*heldItem);
    else if (heldItem) dragGarnish(*heldItem);
    else if (isBowlHeld) dragBowl();
    else if (isMixerOn && !isOn(mixerSwitch, touchPoint)) stopMixer(false);
}

void CupCakePhase::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    logTouchPoint();
    // pickFromPanel stopped the pulsing, so it has to be started again here.
    if (heldItem) pulseWhenIdle(2);

    if (heldItem && stepIndex == Step::Ingredients) putBack(toolIcon[*heldItem], kTools[*heldItem].home);
    else if (heldItem && stepIndex == Step::Fruit) putBack(fruitPlate[*heldItem], kFruits[*heldItem].home);
    else if (heldItem) putGarnishBack(*heldItem);
    else if (isBowlHeld) putBowlBack();
    else if (isMixerOn) stopMixer(true);
}

void CupCakePhase::pickFromPanel(Sprite* item, std::size_t index) {
    unschedule(&CupCakePhase::randomEffect);
    TapButtonSound();
    item->run(bounce(0.1f));
    heldItem = index;
}

/// Whatever was carried has been dropped or let go.
void CupCakePhase::endDrag() {
    // With both cleared, the rest of the same touch neither drags the thing on nor puts it back
    // after a drop.
    heldItem.reset();
    isBowlHeld = false;
    hintAnimation->HideRoundHint();
    settingPanel->ShowUI();
}

Action CupCakePhase::bounce(float secondsEach) {
    // Takes three times `secondsEach`, so 0.1 makes 0.3 seconds. canPick refuses the item for that
    // long.
    return sequence(scaleTo(secondsEach, 1.1f), scaleTo(secondsEach, 0.9f), scaleTo(secondsEach, 1));
}

void CupCakePhase::pulseWhenIdle(float wait, float interval) {
    // With the usual interval of 2 seconds, 10000 repeats last for more than five hours, in effect
    // the whole game.
    schedule(&CupCakePhase::randomEffect, interval, 10000, wait);
}

/// Draws the eye to something that can be touched next.
void CupCakePhase::randomEffect() {
    Sprite* item = nullptr;
    if (stepIndex == Step::Ingredients) item = randomItem(toolIcon);
    else if (stepIndex == Step::Fruit) item = fruitIcon[randomBelow(kPulsingFruits)];
    else if (stepIndex == Step::Frosting) item = creamCone;
    else if (stepIndex == Step::Garnish) item = randomItem(garnishJar);

    // A bounce ends at full size, so it would bring out a thing that is shrunk away.
    if (!item || item->opacity() <= kUsed || item->scaleX() == 0) return;
    item->run(bounce(stepIndex == Step::Ingredients ? 0.1f : 0.2f));
}

/// Slides the panel out, and in again with the fruit or the garnishes.
void CupCakePhase::changePanel() {
    // The way out takes one second, and the delays of one second below swap the icons just when
    // the panel is away. stepIndex must already name the new step, as it decides what comes in.
    toolPanel->run(sequence(easeBackIn(moveTo(1, kPanelAway)), easeBackOut(moveTo(1, {}))));
    playAfter(1.5f, "Panel Entry.mp3");
    if (stepIndex == Step::Fruit) {
        sayAfter(1, "Add the fruits you like.mp3");
        for (Sprite* icon : toolIcon) icon->run(sequence(delay(1), scaleTo(0, 0)));
        for (Sprite* plate : fruitPlate) plate->run(sequence(delay(1), scaleTo(0, 1)));
    } else {
        sayAfter(1.5f, "now garnish it.mp3");
        // Nothing waits here, so the panel has to be out of sight already or the swap would be
        // seen.
        for (Sprite* jar : garnishJar) jar->setScale(1);
        for (Sprite* plate : fruitPlate) plate->setScale(0);
    }
}

void CupCakePhase::dismissPanel(float wait, float soundWait) {
    toolPanel->run(sequence(delay(wait), easeBackIn(moveTo(1, kPanelAway))));
    playAfter(soundWait, "panel Exit.mp3");
}

void CupCakePhase::levelComplete() {
    particleSetup->ResetParticle(true, kWindowCentre, 0.1f);
    globals.Winner = true;
    disableInput();
    settingPanel->HideUI();
    showWin(kTopPopupZ);
}

}  // namespace pomvale

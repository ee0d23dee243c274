/*
 * Routes each touch of the laundry game to the step it belongs to. The start of a touch offers it
 * to the pick methods in turn, and hold() records what was taken in carried, heldLoad and
 * heldCloth; moves and the release are then dispatched on carried alone. Nothing can be picked
 * until thirtSoundstart() lifts the intro lock, 3.42 seconds after the opening voice starts.
 */
#include "minigames/laundry/washing_machine/washing_machine_view.h"

#include <utility>

namespace pomvale {
namespace {

constexpr int kOverlayZ = 20000;
constexpr std::array kPraise{
    "Aww that's very nice.mp3", "Excellent.mp3",    "Fantastic.mp3", "Good One.mp3", "Great.mp3",
    "Intelligent.mp3",          "That's Great.mp3", "Marvelous.mp3", "Nice.mp3",     "Yes that's the way.mp3"};

}  // namespace

WashingMachineView::WashingMachineView() : MiniGame(kWashingGame, "WashingMachineView") {
    hidePromotion();
    enableBackKeyAfter(1);
    Particle_Setup = addBursts(1000);
    addSettingPanel(kOverlayZ);
    showHint(kOverlayZ);
    Create_PlayArea();
    listenForTouches();
    enableInput();
}

void WashingMachineView::SecondSoundStart() {
    playEffect("So first ,Let a seperate the clothes now.mp3");
    scheduleOnce(&WashingMachineView::thirtSoundstart, 3.42f);
    schedule(&WashingMachineView::GreenArrowInd, 5);
}

bool WashingMachineView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup || isIntroLock) return true;
    // All six are tried on every touch, and a success doesn't stop the rest, so each has to check
    // for itself whether its step is open.
    pickDirtyCloth();
    pickDirtyLoad();
    pickBottle();
    pressStartButton();
    pickWashedLoad();
    pickCleanCloth();
    return true;
}

void WashingMachineView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    switch (carried) {
        case Carried::Nothing: break;
        case Carried::DirtyCloth: dragDirtyCloth(); break;
        case Carried::DirtyLoad:
        case Carried::WashedLoad: dragLoad(); break;
        case Carried::Bottle: dragBottle(); break;
        case Carried::CleanCloth: dragCleanCloth(); break;
    }
}

void WashingMachineView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
    if (globals.isCommonPopup) return;
    settingPanel->ShowUI();
    // The hand is emptied before the drop runs, so a drop method finds carried at Nothing and has
    // to go by heldLoad and heldCloth, which stay set.
    switch (std::exchange(carried, Carried::Nothing)) {
        case Carried::Nothing: break;
        case Carried::DirtyCloth: dropDirtyCloth(); break;
        case Carried::DirtyLoad: dropDirtyLoad(); break;
        case Carried::Bottle: dropBottle(); break;
        case Carried::WashedLoad: dropWashedLoad(); break;
        case Carried::CleanCloth: dropCleanCloth(); break;
    }
}

// heldCloth has a meaning only when a single cloth is carried; for a load or a bottle it is the
// default 0. The panel hidden here comes back in onTouchesEnded().
void WashingMachineView::hold(Carried what, Load& load, std::size_t cloth) {
    carried = what;
    heldLoad = &load;
    heldCloth = cloth;
    settingPanel->HideUI();
    TapButtonSound();
}

void WashingMachineView::maybePraise() {
    // The draw is 0 or 1, so about every second call speaks.
    if (randomBelow(2) == 0) rnd_vocal();
}

void WashingMachineView::rnd_vocal() {
    stopAllEffects();
    playOneOf(kPraise);
}

void WashingMachineView::SetCongo() {
    // Above everything that has been given a global z for dragging or pouring.
    if (Node* popup = showWin(kOverlayZ)) popup->setGlobalZ(2000);
}

}  // namespace pomvale

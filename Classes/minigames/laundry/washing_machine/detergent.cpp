/*
 * Leads the detergent from the pulsing hint, through the dragging of a bottle, to a timed pour
 * into the machine's drawer. Either bottle can be lifted while it is not spent, but only the one
 * that belongs to lastLoaded is poured. The pour is a set of animations started together, and when
 * it is over the drawer closes and the start button is armed.
 */
#include "minigames/laundry/washing_machine/washing_machine_view.h"

namespace pomvale {

void WashingMachineView::offerBottle(Load& load) {
    load.bottle->run(forever(sequence(delay(2), repeat(pulse(0.3f, 1.05f), 3))));
}

void WashingMachineView::pickBottle() {
    for (Load* load : loads) {
        if (load->bottle->opacity() == kSpent || !isOn(load->bottle, touchPoint)) continue;
        if (!isVocal) scheduleOnce(&GameLayer::Reset_Vocal, 2.3f);
        return hold(Carried::Bottle, *load);
    }
}

void WashingMachineView::dragBottle() {
    heldLoad->bottle->setPosition(touchPoint + Vec2{0, 50});
    heldLoad->bottle->setGlobalZ(1300);
    heldLoad->cap->setGlobalZ(1300);
    heldLoad->bottleShadow->hide();
}

void WashingMachineView::dropBottle() {
    Load& load = *heldLoad;
    load.bottle->setZ(1);
    // The other load's bottle goes home even if it is dropped on the drawer.
    if (&load == lastLoaded && meet(load.bottle, Pour_Zone)) return pour(load);

    playEffect("Tool Entry & Exit 2.mp3");
    load.bottle->setPosition(load.kind.detergent.home);
    load.bottleShadow->show();
}

void WashingMachineView::pour(Load& load) {
    const auto& detergent = load.kind.detergent;
    HintAnimation::StopScalingEffect(load.bottle);
    load.bottle->setOpacity(kSpent);
    // Depth 1000 takes the bottle from its dragged 1300 to behind the drawer front at 1200. It is
    // fully tilted after 0.5 + 1 + 0.4 = 1.9 seconds, just when the level starts to rise and the
    // stream shows.
    load.bottle->run(sequence(moveTo(0.5f, {610, 634}), CCZorderGlobal(1000), delay(1), rotateBy(0.4f, -65), delay(3),
                              rotateBy(0.3f, 65), delay(1), moveTo(0.2f, detergent.home)));
    load.cap->run(sequence(delay(0.5f), moveBy(1, {29, 163}), delay(4), moveBy(0.2f, {-31, -167})));
    load.level->run(sequence(delay(1.9f), scaleTo(2.5f, 1)));
    load.stream->run(sequence(delay(1.9f), showSelf(), delay(3), hideSelf()));

    run(loopAfter(4.5f, "Now Start the machine.mp3", 2.52f));
    scheduleOnce(&WashingMachineView::WashingColorSFXSound, detergent.soundAfter);
    scheduleOnce(&WashingMachineView::finishPouring, detergent.pouredAfter);
}

void WashingMachineView::WashingColorSFXSound() { run(CCSoundAction("liquid pour.mp3", 2.01f, true)); }

void WashingMachineView::finishPouring() {
    setDrawerOpen(false);
    // lastLoaded is still the load that was poured for, since isMachineBusy bars another until
    // this one is back in its basket.
    lastLoaded->level->hide();
    lastLoaded->bottleShadow->run(sequence(delay(1), showSelf()));
    armStartButton();
    scheduleOnce(&WashingMachineView::ZorderChange, 2);
}

void WashingMachineView::ZorderChange() {
    // Dragging left global depths of 1300 behind. This runs 7 seconds or more after the pour
    // began, when the bottle's 6.4 seconds of movement are over.
    for (Sprite* sprite : {colored.cap, colored.bottle, white.cap, white.bottle}) {
        sprite->setGlobalZ(0);
        sprite->setZ(1);
    }
}

}  // namespace pomvale

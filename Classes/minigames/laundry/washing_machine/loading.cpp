/*
 * Carries a whole load from its basket to the drum and, once it is washed, back again. The layer
 * that holds the clothes is what moves, while Drag_Probe follows the finger and is tested against
 * the drum and the basket. isMachineBusy stays set from the drop in the drum until the load is
 * back, so one load is handled at a time. The last return leads to the hanging instead of another
 * wash.
 */
#include "minigames/laundry/washing_machine/washing_machine_view.h"

namespace pomvale {

void WashingMachineView::pointAtBasket(Load& load) {
    const Vec2 top = load.kind.basket.arrow;
    load.arrow->show();
    // Without this, a second call would leave two endless movements pulling at the same arrow.
    load.arrow->stopActions();
    load.arrow->run(forever(sequence(moveTo(0.5f, {top.x, 180}), moveTo(0.5f, top))));
}

void WashingMachineView::pickDirtyLoad() {
    // The door is shut until the sorting ends.
    if (!isAllSorted() || isMachineBusy) return;
    for (Load* load : loads) {
        // After the first wash lastLoaded still names the washed load, so only the other can be
        // taken. Before that it is null and either basket will do.
        if (load == lastLoaded || !isOn(load->basket[0], touchPoint)) continue;
        TapSound();
        for (Load* each : loads) each->arrow->hide();
        if (claimVoice(3.2f)) {
            stopAllEffects();
            playEffect(load->kind.voices.putIn);
        }
        return hold(Carried::DirtyLoad, *load);
    }
}

void WashingMachineView::dragLoad() {
    const auto& carry = heldLoad->kind.carry;
    // With the white grip of 150 and the finger at x 400, the layer goes to x 250.
    heldLoad->layer->setPosition(touchPoint - Vec2{carry.grip, 0});
    Drag_Probe->setPosition(touchPoint);
    if (carried == Carried::WashedLoad) {
        Water_Particle->setPosition(touchPoint + carry.dripFromFinger);
        Water_Particle->setGlobalZ(1000);
    } else {
        heldLoad->layer->setZ(100);
    }
}

void WashingMachineView::dropDirtyLoad() {
    Load& load = *heldLoad;
    const auto& carry = load.kind.carry;
    load.layer->setZ(1);
    if (meet(Drag_Probe, Drum_Zone)) {
        // Has to come before MachineClose(), which runs new actions on this same node.
        stopActions();
        for (Load* each : loads) each->bottle->setOpacity(kOpaque);
        lastLoaded = &load;
        isMachineBusy = true;
        load.layer->run(spawn(scaleTo(carry.scaleSeconds, carry.scaleInDrum), moveTo(0.5f, carry.inDrum)));
        park(Drag_Probe);
        MachineClose();
    } else {
        playEffect("Tool Entry & Exit 2.mp3");
        load.layer->setPosition({});
    }
    if (load.bottle->opacity() == kOpaque) offerBottle(load);
}

void WashingMachineView::pickWashedLoad() {
    if (!lastLoaded || !lastLoaded->waitsInDrum || !isOn(Drum_Zone, touchPoint)) return;
    Load& load = *lastLoaded;
    hold(Carried::WashedLoad, load);
    Arrow_TakeOut->hide();
    load.layer->setZ(1000);
    HintAnimation::StopScalingEffect(load.layer);
    // The white load lies shrunk in the drum, so at full size it needs a new place at once.
    if (&load == &white) load.layer->setPosition(touchPoint - Vec2{load.kind.carry.grip, 0});
}

void WashingMachineView::dropWashedLoad() {
    Load& load = *heldLoad;
    // Only the load's own basket counts. Anywhere else, the load and its drips go back to the
    // drum.
    if (meet(Drag_Probe, load.basketZone)) return returnToBasket(load);

    const auto& carry = load.kind.carry;
    playEffect("Tool Entry & Exit 2.mp3");
    load.layer->setScale(carry.scaleInDrum);
    load.layer->run(moveTo(0.5f, carry.inDrum));
    Water_Particle->run(moveTo(0.5f, carry.dripInDrum));
}

void WashingMachineView::returnToBasket(Load& load) {
    load.waitsInDrum = false;
    load.layer->setPosition({});
    load.layer->setZ(1);
    Water_Particle->hide();
    // When all loads are back, isMachineBusy is left set, so no basket can be carried to the
    // machine any more.
    if (++TakeOut_Count == loads.size()) return startHanging();

    isMachineBusy = false;
    pointAtBasket(otherThan(load));
    playEffect(otherThan(load).kind.voices.wash);
}

}  // namespace pomvale

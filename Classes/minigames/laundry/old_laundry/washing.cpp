/*
 * Takes a wash from the closed machine to clean clothes behind an open door. offerDetergent opens
 * the drawer and points at the bottle, pour empties it and moves the wash to Soaped, and tapSwitch
 * runs the machine until the wash is Washed. These steps are timed chains, and isTouchLocked keeps
 * touches out while one is under way.
 */
#include "minigames/laundry/old_laundry/washing_view.h"

namespace pomvale {
namespace {

using namespace old_laundry;

constexpr std::array<Vec2, 6> kDropSpots{
    {{44.68f, 105.86f}, {95.59f, 120.86f}, {160.44f, 112.83f}, {174.38f, 71.89f}, {128.5f, 60.95f}, {91.53f, 41.98f}}};

void addWaterDrops(Sprite* pile) {
    for (const Vec2 spot : kDropSpots) {
        Sprite* drop = createSprite(pile, "WashingView_WaterDrop.png", spot);
        drop->setScale(0.1f);
        conceal(drop);
        const float wait = randomBetween(0.4f, 0.9f);
        // Each drop keeps its own random wait, so they fall out of step. `place` takes it back to
        // its spot; without it each round would start 10 lower. As children of the pile, the drops
        // follow it when it is carried.
        drop->run(forever(sequence(delay(wait), fadeIn(0), moveBy(1, {0, -10}), fadeOut(0), place(spot))));
    }
}

}  // namespace

void WashingView::offerDetergent(Wash& wash) {
    after(1, [this] { swapFor(closedDrawer, openDrawer); });
    after(1.5f, [this, &wash] { revealAt(pointHand[1], wash.kind.bottlePlace + Vec2{0, 160}); });
    reveal(wash.shelfBottle);
    wash.shelfBottle->run(forever(sequence(delay(3), repeat(pulse(0.3f, 1.1f), 2))));
}

/// The bottle can be taken once the hand points at it.
void WashingView::pickBottle(Wash& wash) {
    if (!isOn(wash.shelfBottle, touchPoint) || !isRevealed(pointHand[1])) return;
    take(Item::Bottle, wash);
    sayOnce(wash.saidDetergent, wash.kind.detergentVoice);
    revealAt(pointHand[0], kDrawer - Vec2{60, 30});
    conceal(pointHand[1]);
    conceal(wash.shelfBottle);
    wash.heldBottle->setPosition(touchPoint + kBottleLift);
}

void WashingView::dropBottle(Wash& wash) {
    conceal(pointHand[0]);
    // The closed drawer is transparent now, but its box still lies where the open one is seen.
    if (meet(closedDrawer, wash.heldBottle)) return pour(wash);

    sendBack(wash.heldBottle, wash.kind.bottlePlace, [this, &wash] {
        park(wash.heldBottle);
        reveal(wash.shelfBottle);
        // Also allows the next try, since pickBottle asks for this hand to be revealed.
        reveal(pointHand[1]);
    });
}

void WashingView::pour(Wash& wash) {
    // The stage changes at once, but the lock holds the switch back until `finish`, 2.5 seconds
    // later: 0.5 to move, 0.5 to tilt, 1 to pour and 0.5 to straighten.
    wash.stage = Stage::Soaped;
    isTouchLocked = true;
    burst(kDrawer, 2.3f);
    playEffect("detergent panel out.mp3");
    wash.shelfBottle->stopActions();
    wash.shelfBottle->setScale(1);

    const Action finish = call([this, &wash] {
        park(wash.heldBottle);
        wash.shelfBottle->setOpacity(kDimmed);
        detergentPanelOut();
        isTouchLocked = false;
    });
    wash.heldBottle->run(sequence(moveTo(0.5f, kDrawer + Vec2{80, 0}), rotateTo(0.5f, -45),
                                  call([this, &wash] { setParticle(wash); }), delay(1),
                                  call(this, &WashingView::stopSFX), rotateTo(0.5f, 0), finish));
}

void WashingView::setParticle(Wash& wash) {
    sfxId = playEffect("detergents pour.mp3");
    const Size bottle = wash.heldBottle->size();
    ParticleSystem* stream = addParticles(wash.heldBottle, wash.kind.detergent, {bottle.width / 2, bottle.height}, -1);
    // As long as the delay in `pour`, so the stream ends with its sound.
    stream->setDuration(1);
    stream->setRotation(45);
}

void WashingView::detergentPanelOut() {
    playEffect("detergent panel in.mp3");
    say("SWITCH ON THE MACHINE .mp3");
    swapFor(openDrawer, closedDrawer);
    revealAt(hitHand[2], kSwitch);
}

void WashingView::tapSwitch(Wash& wash) {
    if (!isOn(idleSwitch, touchPoint) || !isOn(hitHand[2], touchPoint)) return;
    isTouchLocked = true;
    // Called here for its click. It must come before the loop starts, because it also stops the
    // running sound.
    machineOff();
    burst(kSwitch, 0.1f);
    concealAt(hitHand[2], kParked);
    swapFor(idleSwitch, runningSwitch);
    runningSwitch->run(sequence(repeat(pulse(0.3f, 1.1f), 7), fadeOut(0)));
    sfxId = loopEffect("washing machine run.mp3");

    say("WAIT FOR SOMETIME.mp3");
    wash.pile->setPicture(wash.kind.washedPile);
    // Six full turns in 2 * 1.3 = 2.6 seconds, so the pile ends upright just before doneWashing.
    wash.pile->run(repeat(sequence(rotateBy(0.5f, 360), rotateBy(0.3f, 360), rotateBy(0.5f, 360)), 2));
    addWaterDrops(wash.pile);
    burst(kDoor, 3);

    // Touches come back at 2.7 seconds, while the stage stays Soaped until 3. In between, the
    // switch cannot be tapped again, because its hit hand is parked.
    after(2.7f, [this] { doneWashing(); });
    after(3, [this, &wash] {
        wash.stage = Stage::Washed;
        revealAt(pointHand[2], kDoor + Vec2{0, 140});
        setDoorOpen(true);
    });
}

void WashingView::machineOff() {
    stopSFX();
    playEffect("switch on off.mp3");
}

void WashingView::doneWashing() {
    reveal(idleSwitch);
    machineOff();
    burst(kDoor, 0);
    say("HEY IT'S DONE .mp3");
    isTouchLocked = false;
}

}  // namespace pomvale

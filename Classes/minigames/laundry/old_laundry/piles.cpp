/*
 * Moves the piles of clothes by drag and drop, from basket to machine and, once washed, back
 * again. Each pick method checks its touch and calls take; the matching drop method either
 * advances the wash's stage or sends the pile back. One wash goes through the machine at a time,
 * and putInBasket then offers the other pile or, when both are back, starts the hanging. Parked
 * hit hands are what keeps the waiting pile from being taken.
 */
#include "minigames/laundry/old_laundry/washing_view.h"

namespace pomvale {

using namespace old_laundry;

void WashingView::tapDoor() {
    if (isDoorOpen || !isOn(closedDoor, touchPoint)) return;
    // Records the first opening only. setDoorOpen changes the pictures later without touching it,
    // so the door is not tapped open twice.
    isDoorOpen = true;
    setDoorOpen(true);
    // The voices still to come would ask for a door that is already open.
    unschedule(&WashingView::BasketVocal2);
    unschedule(&WashingView::openDoorInstruction);
    burst(kDoor, 0.1f);
    for (Wash* wash : washes) {
        pointAtPile(*wash);
        wash->pile->run(beckon());
    }
}

void WashingView::setDoorOpen(bool open) {
    doorOpenSFX();
    if (open) swapFor(closedDoor, openDoor);
    else swapFor(openDoor, closedDoor);
}

/// This also makes the pile ready to be taken.
void WashingView::pointAtPile(Wash& wash) {
    concealAt(hitHand[wash.kind.basketHand], wash.kind.pilePlace() + kHandOverPile);
    revealAt(pointHand[wash.kind.pilePointer], wash.kind.pilePlace() + Vec2{0, 150});
}

void WashingView::pickDirtyPile(Wash& wash) {
    // The hit hand must be there as well as the pile. While the other wash is in the machine this
    // one is still Dirty, and only its parked hand refuses the touch.
    if (!isOn(hitHand[wash.kind.basketHand], touchPoint) || !isOn(wash.pile, touchPoint)) return;
    take(Item::DirtyPile, wash);
    sayOnce(wash.saidPutIn, wash.kind.putInVoice);
    revealAt(hitHand[2], kDoor);
    for (const Wash* each : washes) conceal(pointHand[each->kind.pilePointer]);
    wash.pile->setZ(kCarriedZ);
    wash.pile->stopActions();
    wash.pile->setScale(1);
    wash.pile->setPosition(touchPoint);
}

void WashingView::dropDirtyPile(Wash& wash) {
    if (meet(hitHand[2], wash.pile)) return putInMachine(wash);

    conceal(hitHand[2]);
    sendBack(wash.pile, wash.kind.pilePlace(), [this, &wash] {
        wash.pile->setZ(kInBasketZ);
        wash.pile->run(beckon());
        for (const Wash* each : washes) {
            // The other wash may be done already, and its empty place must not be pointed at.
            if (each->stage == Stage::Dirty) reveal(pointHand[each->kind.pilePointer]);
        }
    });
}

void WashingView::putInMachine(Wash& wash) {
    wash.stage = Stage::InMachine;
    burst(kDoor, 0.5f);
    playEffect("cloth put.mp3");
    otherThan(wash).pile->stopActions();
    // Stopped midway, beckon may leave the pile at another size.
    otherThan(wash).pile->setScale(1);
    parkHands();
    wash.pile->setPosition(kDoor);
    wash.pile->setZ(kInMachineZ);
    after(0.5f, [this] { setDoorOpen(false); });
    offerDetergent(wash);
}

void WashingView::pickWashedPile(Wash& wash) {
    // The basket's hit hand is not over the door, so a fixed area around the door stands in for
    // it; that hand then becomes the drop target.
    if (!Rect::around(kDoor, {200, 200}).contains(touchPoint) || !isOn(wash.pile, touchPoint)) return;
    take(Item::WashedPile, wash);
    concealAt(hitHand[wash.kind.basketHand], wash.kind.basketFront() + kHandOverPile);
    conceal(pointHand[2]);
    revealAt(pointHand[1], wash.kind.basketFront() + Vec2{0, 170});
    wash.pile->setZ(kCarriedZ);
    // The white pile waits for the finger to move.
    if (&wash == &colored) wash.pile->setPosition(touchPoint);
}

void WashingView::dropWashedPile(Wash& wash) {
    if (meet(hitHand[wash.kind.basketHand], wash.pile)) return putInBasket(wash);

    conceal(pointHand[1]);
    sendBack(wash.pile, kDoor, [this, &wash] {
        wash.pile->setZ(kInMachineZ);
        reveal(pointHand[2]);
    });
}

void WashingView::putInBasket(Wash& wash) {
    wash.stage = Stage::BackInBasket;
    burst(wash.kind.basketFront(), 0.5f);
    playEffect("cloth put.mp3");
    parkHands();
    wash.basketFront->setZ(20);  // In front of the fan of clothes that takes the pile's place.
    for (const auto& drop : wash.pile->children()) drop->stopActions();
    // The pile hides after 0.5 seconds, just as the clothes appear in its place. Its water drops
    // were stopped above, as they loop without end.
    wash.pile->run(sequence(moveTo(0.5f, wash.kind.pilePlace()), hideSelf()));
    for (Sprite* cloth : wash.clothes) cloth->run(sequence(delay(0.5f), fadeIn(0)));

    Wash& other = otherThan(wash);
    // Otherwise the other wash is still Dirty, and its pile becomes ready to take after 1.5
    // seconds.
    if (other.stage == Stage::BackInBasket) return startHanging();
    other.pile->run(beckon());
    after(1.5f, [this, &other] { pointAtPile(other); });
}

}  // namespace pomvale

/*
 * Sets up the laundry scene, speaks the introduction and directs touches. A press goes to the pick
 * method that fits each wash's stage; take notes what is dragged and for which wash, moves carry
 * it, and lifting the finger calls the matching drop method. The pick and drop methods advance the
 * stages, so the order of the game lies there. Shared helpers at the end handle failed drops,
 * delays, voices and hands.
 */
#include "minigames/laundry/old_laundry/washing_view.h"

#include <utility>

#include "overlays/hint_congratulations.h"

namespace pomvale {

using namespace old_laundry;

WashingView::WashingView() {
    particleWash = addChild(create<ParticleSetup>(), 100);
    addChild(create<Hint_Congratulations>(), 2000)->setHint();
    schedule(&WashingView::checkViewStart);

    createSprite(this, "WashingView_Iphone.png", kWindowCentre);
    createSprite(this, "WashingView_Shelf.png", {846.47f, 426.88f});
    buildMachine();
    for (Wash* wash : washes) buildWash(*wash);
    buildLines();
    buildHands();
    setX(44);
    listenForTouches();
}

void WashingView::checkViewStart() {
    // Polled until the flag is set, then the flag is consumed and the polling ends, so the
    // introduction starts once.
    if (!std::exchange(globals.isViewStart, false)) return;
    unschedule(&WashingView::checkViewStart);
    scheduleOnce(&WashingView::startingVocal, 1);
}

void WashingView::startingVocal() { scheduleOnce(&WashingView::BasketVocal1, 0.5f); }

void WashingView::BasketVocal1() {
    voiceId = playEffect("AW THE BIN HAS THE COLOR CLOTHES .mp3");
    scheduleOnce(&WashingView::BasketVocal2, 3);
}

void WashingView::BasketVocal2() {
    voiceId = playEffect("THE OTHER BIN HAS WHITE CLOTHES .mp3");
    scheduleOnce(&WashingView::openDoorInstruction, 3);
}

void WashingView::openDoorInstruction() {
    const bool isLong = randomBelow(2) == 0;
    voiceId = playEffect(isLong ? "OPEN THE DOOR OF THE WASHING MACHINE .mp3" : "OPEN THE DOOR .mp3");
    // Waits for the spoken line, longer for the long one. Counted from the start flag, touches
    // begin after 1 + 0.5 + 3 + 3 + 1.5 = 9 seconds, or 8.2 with the short line.
    scheduleOnce(&WashingView::setStartTouch, isLong ? 1.5f : 0.7f);
}

void WashingView::setStartTouch() {
    reveal(hitHand[0]);
    enableInput();
}

bool WashingView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    // Tested only here: a locked press takes nothing, so its moves and its end find Item::Nothing
    // and do no harm.
    if (isTouchLocked) return true;
    tapDoor();
    for (Wash* wash : washes) {
        // One finger carries one thing, so the second wash is not asked once the first has been
        // taken from.
        if (dragItem != Item::Nothing) break;
        switch (wash->stage) {
            case Stage::Dirty: pickDirtyPile(*wash); break;
            case Stage::InMachine: pickBottle(*wash); break;
            case Stage::Soaped: tapSwitch(*wash); break;
            case Stage::Washed: pickWashedPile(*wash); break;
            case Stage::BackInBasket: pickCloth(*wash); break;
        }
    }
    return true;
}

void WashingView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    switch (dragItem) {
        case Item::Nothing: break;
        case Item::DirtyPile:
        case Item::WashedPile: dragWash->pile->setPosition(touchPoint); break;
        case Item::Bottle: dragWash->heldBottle->setPosition(touchPoint + kBottleLift); break;
        // The index holds for the whole drag, as `hung` advances only when the cloth is hung.
        case Item::Cloth: dragWash->clothes[dragWash->hung]->setPosition(touchPoint); break;
    }
}

void WashingView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    // Cleared before the drop runs, so a thing on its way home no longer follows the finger.
    switch (std::exchange(dragItem, Item::Nothing)) {
        case Item::Nothing: break;
        case Item::DirtyPile: dropDirtyPile(*dragWash); break;
        case Item::Bottle: dropBottle(*dragWash); break;
        case Item::WashedPile: dropWashedPile(*dragWash); break;
        case Item::Cloth: dropCloth(*dragWash); break;
    }
}

void WashingView::take(Item item, Wash& wash) {
    playEffect("Tap button.mp3");
    dragItem = item;
    dragWash = &wash;
}

/// Ends a drop that missed. Touches are ignored until the thing is home and `settle` has put it in order.
void WashingView::sendBack(Node* thing, Vec2 home, std::function<void()> settle) {
    thing->run(moveTo(0.5f, home));
    isTouchLocked = true;
    // The 0.6 seconds outlast the move by 0.1, so `settle` finds the thing at home. It is moved
    // into the step because it must outlive this call.
    after(0.6f, [this, settle = std::move(settle)] {
        isTouchLocked = false;
        settle();
    });
}

void WashingView::after(float seconds, std::function<void()> step) {
    run(sequence(delay(seconds), call(std::move(step))));
}

void WashingView::say(std::string_view voice) {
    // One voice at a time: a new line cuts off the one before.
    stopEffect(voiceId);
    voiceId = playEffect(voice);
}

void WashingView::sayOnce(bool& said, std::string_view voice) {
    // The caller owns the flag, so each wash can have its own. A line already said leaves the
    // current voice playing.
    if (!std::exchange(said, true)) say(voice);
}

void WashingView::parkHands() {
    // Hiding alone would not do: isOn and meet go by position, so a hit hand left in place could
    // still accept touches and drops.
    for (Sprite* hand : hitHand) concealAt(hand, kParked);
    for (Sprite* hand : pointHand) concealAt(hand, kParked);
}

}  // namespace pomvale

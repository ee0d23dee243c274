/*
 * Carries the swept pile to the bin in two trips that share the same grab and drag code;
 * `pileInPan` tells which trip it is. Reaching the target ends the hold and starts an animation,
 * and its last call moves the game on: setHideObjects loads the pan and lets it be grabbed again,
 * while setObjectInGarbage empties it and calls in the mop.
 */
#include "minigames/cleaning/floor/clean_view.h"

namespace pomvale {
namespace {

using namespace floor_layout;

constexpr Vec2 kBinMouth{390, 650};
constexpr std::size_t kTargetRing = 1;

Action openLid() { return CCImageChange("Dustbeen_open.png", 0.1f); }
Action closeLid() { return CCImageChange("Dustbeen_close.png", 0.1f); }

}  // namespace

void CleanView::bringDustPan() {
    constexpr Vec2 kWings{1500, 320};
    phase = Phase::DustPan;
    toolHand->run(sequence(place(kWings), delay(2), moveTo(1, kHandRest)));
    playEffect("Tool Entry & Exit 2.mp3");
    // Pan and arm both wait 2 seconds and travel for 1, so they arrive together after 3. The
    // direct setToolReady spares the player the wait for the first pulse to end.
    dustPan->run(sequence(place(kWings), delay(2), moveTo(1, {920, 300}), call(this, &CleanView::setToolAction),
                          call(this, &CleanView::setToolReady),
                          CCSoundAction("Collect the garbage and put in the dustbin.mp3", 3)));
}

void CleanView::grabDustPan() {
    if (pileInPan) dustbinLid->run(openLid());
    roundHints[kTargetRing]->RoundHint(pileInPan ? Vec2{384, 619} : Vec2{340, 413}, 0.5f);
    dustPanHeld = true;
    takeTool(kHandAway, 0.3f);
}

void CleanView::dragDustPan() {
    settingPanel->HideUI();
    // Ends the pulse, which would otherwise keep setting toolReady while the pan is in hand.
    dustPan->stopActions();
    dustPan->setPosition(touchPoint - Vec2{80, 40});
    if (!isOn(dustPan, pileInPan ? kBinMouth : kPile)) return;

    roundHints[kTargetRing]->HideRoundHint();
    // With the flag cleared, the end of this touch skips releaseDustPan. That is why the ring is
    // hidden here and tip closes the lid itself.
    dustPanHeld = false;
    panBusy = true;
    if (pileInPan) tip();
    else scoop();
}

void CleanView::releaseDustPan() {
    roundHints[kTargetRing]->HideRoundHint();
    if (pileInPan) dustbinLid->run(closeLid());
    dustPanHeld = false;
}

void CleanView::scoop() {
    dustPan->setZ(10);  // Under the litter.
    dustPan->run(sequence(moveTo(0.5f, {440, 460}), rotateTo(0.5f, 10), call(this, &CleanView::setHideObjects)));
}

void CleanView::setHideObjects() {
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i]->hide();
        park(garbage[i]);
        panGarbage[i]->show();
    }
    dustbinLid->run(openLid());
    playEffect("Dust Pick Pan.mp3");
    pileInPan = true;
    panBusy = false;
    setToolAction();
}

void CleanView::tip() {
    dustbinLid->run(sequence(openLid(), delay(3), closeLid()));
    dustPan->run(sequence(moveTo(0.5f, {428, 700}), rotateTo(0.5f, -20), delay(0.5f),
                          call(this, &CleanView::setObjectInGarbage)));
}

void CleanView::setObjectInGarbage() {
    const Action fall = spawn(moveTo(0.5f, binDropPoint->position() + Vec2{0, 70}), scaleTo(0.5f, 0));
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        panGarbage[i]->hide();
        // The parked pieces take over from the pan's copies at the same scale and tilt. Index 3,
        // for example, starts to fall at 0.3 seconds and is gone at 0.8.
        garbage[i]->setScale(0.8f);
        garbage[i]->setRotation(-20);
        garbage[i]->run(sequence(place({422, 640}), showSelf(), delay(0.1f * float(i)), fall));
    }
    dustPan->run(sequence(delay(0.4f), rotateTo(0.6f, 0),
                          spawn(moveTo(1, {1200, 592}), CCSoundAction("Tool Entry & Exit 2.mp3", 1)), place(kParked)));
    scheduleOnce(&CleanView::setDirtInDustSFX, 0.5f);
    // Can be called at once: the mop waits 4 seconds, and the pan is parked after 0.4 + 0.6 + 1 =
    // 2.
    bringMop();
    settingPanel->ShowUI();
}

void CleanView::setDirtInDustSFX() {
    playEffect("put in dust bin.mp3");
    particles[0]->ResetParticle(false, dustbinLid->position(), 1);
    scheduleOnce(&CleanView::Appriciation, 1.2f);
}

}  // namespace pomvale

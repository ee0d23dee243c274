/*
 * Lets the child drag a toy and decides on release what becomes of it. The touch that begins on a
 * toy stores its number in heldToy and its place in dragStart, and the later touch events work
 * from these. A toy that covers its own risen shadow goes into the box, which leads on to the next
 * turn or the end of the game; otherwise it returns to where it was picked up.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "minigames/puzzles/toys/toy_view.h"

namespace pomvale {
namespace {

// Keeps the held toy 80 units above the touch, so that the finger does not hide it.
constexpr Vec2 kAboveFinger{0, 80};
constexpr Vec2 kBoxBottom{559, 385};

// A shadow counts from these heights on.
constexpr float kTargetRisen = 500;
constexpr float kExtraRisen = 600;

constexpr std::array kPraise{"Wow.mp3",   "Well done.mp3", "Very Good.mp3", "Superb.mp3",     "Good One.mp3",
                             "Great.mp3", "Nice.mp3",      "Lovely.mp3",    "Impressive.mp3", "Fantastic.mp3"};
/// Three times in seven nothing is said.
constexpr std::array kRegrets{"No.mp3", "", "Ohh o not that one.mp3", "", "Ohhhh o incorrect.mp3", "", "Oppsss.mp3"};

/// The toy must cover the little square below and to the left of the shadow's centre.
bool covers(const Sprite* toy, const Sprite* shadow) {
    const Vec2 centre = shadow->box().centre();
    return isOn(toy, centre) && isOn(toy, centre - Vec2{15, 15});
}

}  // namespace

bool Toyview::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return true;
    // Where toys overlap, the one with the lowest number is taken, whichever is drawn on top.
    const auto picked = std::ranges::find_if(toySprite, [&](const Sprite* toy) { return isOn(toy, touchPoint); });
    if (picked == toySprite.end()) return true;

    Sprite* toy = *picked;
    heldToy = int(picked - toySprite.begin());
    toy->setZ(kHeldZ);
    dragStart = {std::trunc(toy->x()), std::trunc(toy->y())};
    TapButtonSound();
    // No toy pulses during a drag. The release starts the idle pulse again, even if no toy was
    // held.
    unschedule(&Toyview::randomEffects);
    return true;
}

void Toyview::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup || !heldToy) return;
    toySprite[*heldToy]->setPosition(touchPoint + kAboveFinger);
    settingPanel->HideUI();
    // The exchange returns the old value, so the sound comes with the first move of a drag and not
    // with the later ones.
    if (!std::exchange(dragSoundPlayed, true)) playEffect("Tap button.mp3");
}

void Toyview::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    dragSoundPlayed = false;
    restartIdlePulse();
    if (!heldToy) return;

    // Emptied before the toy is dealt with, so a later move cannot pull it out of its flight.
    const int toy = *std::exchange(heldToy, std::nullopt);
    settingPanel->ShowUI();
    // A shadow starts its flight at a height of 367, and covering it does not count until it has
    // climbed to 500.
    if (covers(toySprite[toy], toyShadow[toy]) && toyShadow[toy]->y() >= kTargetRisen) putInBox(toy);
    else sendBack(toySprite[toy]);
}

/// Input stays off until the next turn has begun, or the result shows.
void Toyview::putInBox(int toy) {
    disableInput();
    particleLayer->ResetParticle(false, {512, 600}, 0.02f);
    stopAllEffects();
    playEffect("toy put in shadow.mp3");
    scheduleOnce(&Toyview::DisbleShadow, 0.1f);
    scheduleOnce(&Toyview::RandomVocal, 0.5f);

    const float tilt = randomBelow(2) == 0 ? -60 : 60;
    const Action tumble = spawn(rotateTo(0.2f, tilt), scaleTo(0.7f, 0), moveTo(0.7f, kBoxBottom));
    toySprite[toy]->setZ(kInBoxZ);
    // The shadow's place is read now, while it still stands there: DisbleShadow parks it 0.1
    // seconds later.
    toySprite[toy]->run(sequence(moveTo(0.2f, toyShadow[toy]->position()), tumble, place(kParked)));

    // Must go up before the two timers of 0.1 seconds fire: DisbleShadow reads it to see whether
    // another turn follows, and LevelDone to see whether the game is won.
    ++placedCount;
    scheduleOnce(&Toyview::LevelDone, 0.1f);
}

void Toyview::sendBack(Sprite* toy) {
    pauseInput(1.2f);
    bgSprite->run(panelSoundAfter(0.2f));
    toy->setZ(kReturnedZ);
    // Ends a pulse or jump that is still running, which would work against the way back.
    toy->stopActions();

    const Action goBack = moveTo(0.5f, dragStart);
    // A toy dropped beside the shadows just slides back. On a wrong one it first shakes for 0.6
    // seconds and waits 0.2, while a regret may be heard.
    if (!isOnAnyShadow(toy)) return toy->run(goBack);
    wrongInterection();
    playEffect("wrong put.mp3");
    toy->run(sequence(rotateTo(0.2f, -20), rotateTo(0.2f, 20), rotateTo(0.2f, 0), delay(0.2f), goBack));
}

bool Toyview::isOnAnyShadow(const Sprite* toy) const {
    const auto isCovered = [&](const Sprite* shadow) { return covers(toy, shadow); };
    // Toy shadows count at any height here, extra ones from 600 on.
    const auto isRisenAndCovered = [&](const Sprite* shadow) {
        return shadow->y() >= kExtraRisen && isCovered(shadow);
    };
    return std::ranges::any_of(toyShadow, isCovered) ||
           std::ranges::any_of(std::span(extraShadow).first(kExtraDecoys), isRisenAndCovered);
}

void Toyview::RandomVocal() { playOneOf(kPraise); }

void Toyview::wrongInterection() { playOneOf(kRegrets); }

}  // namespace pomvale

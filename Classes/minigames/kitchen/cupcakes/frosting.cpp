/*
 * Takes the game from the mixed bowl to three frosted cakes. liftBowl swaps the standing bowl for
 * a loose one, and dragBowl moves that until it nears the cone, then starts fillCone and bringTray
 * together. Their delays count from that same moment, so a change to one timeline must be matched
 * in the other. After that, each accepted tap on the cone frosts one cup, and the third leads to
 * the garnishes.
 */
#include "minigames/kitchen/cupcakes/cupcake_phase.h"

namespace pomvale {
namespace {

using namespace cupcake_layout;

constexpr Vec2 kBowlLift{0, 50};
constexpr Rect kConeZone{650, 350, 230, 150};
/// The cone and its flow are drawn leaning; turned by this much they point straight down.
constexpr float kUpright = 33.76f;
constexpr float kPercentPerCup = 33.33f;

}  // namespace

void CupCakePhase::pointToCone(float wait) {
    hintAnimation->OneWayHintAnimation(wait, {529, 171}, {859, 327}, 20000, 1);
}

void CupCakePhase::liftBowl() {
    if (!isOn(bowlFront, touchPoint)) return;
    TapButtonSound();
    isBowlHeld = true;
    for (Sprite* part : {bowl, bowlFront, bowlLoose}) {
        // Stops a delayed showSelf from putBowlBack, which would bring the standing bowl back
        // while the loose one is carried.
        part->stopActions();
        part->setVisible(part == bowlLoose);
    }
    bowlLoose->setPosition(touchPoint + kBowlLift);
    bowlLoose->run(sequence(scaleTo(0.1f, 1.2f, 1.1f), scaleTo(0.1f, 1, 0.9f), scaleTo(0.1f, 1.1f, 1)));
    hintAnimation->HideHint();
    hintAnimation->RoundHint({743, 381}, 0.1f);
}

void CupCakePhase::dragBowl() {
    bowlLoose->setPosition(touchPoint + kBowlLift);
    // What is tested is a small box above the finger: a touch at (700, 300) gives x 700 to 720 and
    // y 380 to 430, which lies within the zone.
    if (!kConeZone.overlaps({touchPoint.x, touchPoint.y + 80, 20, 50})) return;
    // Comes first, so that later moves of the same touch cannot start the filling again.
    endDrag();
    fillCone();
    bringTray();
}

void CupCakePhase::putBowlBack() {
    for (Sprite* part : {bowl, bowlFront}) part->run(sequence(delay(0.5f), showSelf()));
    bowlLoose->stopActions();
    bowlLoose->setScale(1);
    // It arrives after half a second and hides just as the standing bowl is shown again.
    bowlLoose->run(sequence(moveTo(0.5f, kBowl), hideSelf()));
    pointToCone(0.5f);
    endDrag();
}

/// Takes five seconds, after which the cone is tied shut.
void CupCakePhase::fillCone() {
    // The parts add up to 0.5 + 0.5 + 2.5 + 0.5 + 1 = 5 seconds, the delay after which the
    // standing bowl and the closed cone appear.
    bowlLoose->run(sequence(moveTo(0.5f, {755, 527}), rotateTo(0.5f, 55), delay(2.5f), rotateTo(0.5f, 0),
                            moveTo(1, kBowl), hideSelf()));
    creamFlow->setColor(kFruits[chosenFruit].color);
    creamFlow->run(sequence(delay(1), fadeIn(1), delay(0.5f), fadeOut(1)));
    for (ProgressBar* filling : {coneFillBar, openConeFillBar}) {
        filling->setColor(kFruits[chosenFruit].color);
        filling->run(sequence(delay(1), progressTo(1.5f, 100)));
    }
    for (Sprite* part : {creamCone, bowl, bowlFront}) part->run(sequence(delay(5), showSelf()));
    creamConeOpen->run(sequence(delay(5), hideSelf(), call(this, &CupCakePhase::commonAppr)));
    particleSetup->ResetParticle(false, {937, 362}, 5);

    playEffect("Mixer Lead Close.mp3");
    run(sequence(delay(1), sound("Milk pour.mp3")));
    sayAfter(1.5f, kIcingVoice);
}

/// Once the cone is full, the tray takes the mixer's place under a flash, and a hand brings the cone back.
void CupCakePhase::bringTray() {
    constexpr float kStart = 7;
    stepIndex = Step::Frosting;
    pauseInput(kStart);
    mixerLayer->run(sequence(delay(kStart), place({1000, 0})));
    whiteFlash->run(sequence(delay(kStart), fadeIn(1), fadeOut(0.5f)));
    // The tray is put in place at 8 seconds, when the flash has reached full white.
    trayLayer->run(sequence(delay(kStart + 1), place({})));
    // The cone reaches the first cup at 11.5 seconds, long after the input pause has ended. Until
    // then frostCup ignores taps, because the cone still has actions.
    creamCone->run(sequence(delay(kStart), rotateTo(0, kUpright), moveTo(0.5f, kConeAway), place({kConeAway.x, 350}),
                            delay(2), moveTo(0.5f, {908, 431}), delay(1), moveTo(0.5f, kCups[0].cone)));
    creamFlow->run(sequence(delay(kStart), rotateTo(0, kUpright), delay(3), moveTo(0.5f, kCups[0].flow)));
    tapHand->run(sequence(delay(kStart + 2.5f), moveBy(0.5f, {-200, 0}), delay(1), moveBy(0.5f, {200, 0}),
                          CCSoundAction("Put some cream.mp3", 3)));
    playAfter(kStart + 4.2f, "Panel Entry.mp3");
}

void CupCakePhase::frostCup() {
    const bool touched = isOn(creamCone, touchPoint) || isOn(coneFillBar, creamCone->fromWindow(toWindow(touchPoint)));
    if (!touched || creamCone->hasActions()) return;

    // The old count is passed on: the first tap frosts cup 0 and leaves 1, the cup that the cone
    // moves to next.
    squeezeCone(frostCount++);
    pauseInput(2.5f);
    pulseWhenIdle(3, 3);
    if (frostCount < kCups.size()) {
        creamCone->run(sequence(delay(1.4f), moveTo(0.5f, kCups[frostCount].cone)));
        // By then squeezeCone has faded the flow out again, so the jump is not seen.
        creamFlow->run(sequence(delay(0.7f), place(kCups[frostCount].flow)));
    } else {
        // Set now, because changePanel reads it three seconds later to bring in the garnishes.
        stepIndex = Step::Garnish;
        creamCone->run(sequence(delay(1.4f), fadeOut(0.5f)));
        scheduleOnce(&CupCakePhase::commonAppr, 0.7f);
        scheduleOnce(&CupCakePhase::changePanel, 3);
    }
}

void CupCakePhase::squeezeCone(std::size_t cup) {
    run(sequence(delay(0.4f), sound("cream drop.mp3")));
    cupCream[cup]->run(
        sequence(delay(0.5f), spawn(scaleTo(0.2f, 1), fadeIn(0.2f)), scaleTo(0.1f, 1, 1.1f), scaleTo(0.1f, 1)));
    creamFlow->setScaleY(1);
    creamFlow->run(sequence(delay(0.5f), fadeIn(0), delay(0.2f), fadeOut(0)));
    particleSetup->ResetParticle(false, kCups[cup].cream, 0.7f);

    // The bar goes from 100 to 66.67, then to 33.34, and for the last cup straight to 0, so that
    // rounding leaves nothing behind. It is read at the tap, so the squeeze before must have
    // finished.
    const float left = cup + 1 < kCups.size() ? coneFillBar->percentage() - kPercentPerCup : 0;
    coneFillBar->run(sequence(delay(0.5f), progressTo(cup == 0 ? 0.2f : 0.4f, left)));
}

}  // namespace pomvale

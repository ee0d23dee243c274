/*
 * Runs the wheel once the pipes are joined. Gripping hides the pointer, dragging counts moves and
 * turns the wheel in steps, and releasing brings the pointer back. wheelMoves is kept between
 * grips, so progress adds up until the valve opens, which locks input, fills the pipes and
 * schedules the win.
 */
#include "minigames/cleaning/pipes/plumping_view.h"

namespace pomvale {
namespace {

/// Any moves of a finger that came down on the wheel count, over any number of drags.
constexpr int kMovesToOpen = 150;

}  // namespace

void PlumpingView::showIndication() {
    indication->stopActions();
    indication->run(sequence(delay(0.5f), showSelf()));
    indication->run(forever(rotateTo(5, -800)));
}

void PlumpingView::gripWheel() {
    isWheelTouch = isWheelReady = true;
    indication->stopActions();
    indication->hide();
    indication->setRotation(0);
}

void PlumpingView::dragWheel() {
    if (++wheelMoves == kMovesToOpen) openValve();
    if (isWheelReady) stepWheel();
}

void PlumpingView::stepWheel() {
    wheel->run(rotateBy(0.2f, -25));
    // Further moves still count towards the valve but do not turn the wheel until wheelSfx sets
    // this again, 0.2 seconds later, when the rotation has ended.
    isWheelReady = false;
    stopEffect(clickId);
    clickId = playEffect("Wheel tap.mp3");
    rescheduleOnce(&PlumpingView::wheelSfx, 0.2f);
}

void PlumpingView::wheelSfx() {
    stopEffect(clickId);
    isWheelReady = true;
}

void PlumpingView::releaseWheel() {
    isWheelTouch = false;
    showIndication();
    stopEffect(clickId);
    // isWheelReady may be left false here, which does no harm because gripWheel sets it.
    unschedule(&PlumpingView::wheelSfx);
}

void PlumpingView::openValve() {
    isWheelTouch = false;
    disableInput();
    waterFillDelay();
    scheduleOnce(&PlumpingView::levelComplete, 4);
    unschedule(&PlumpingView::wheelSfx);
    stopEffect(clickId);
    sfxState = Sfx::Water;
    rescheduleOnce(&PlumpingView::setSFX, 0.2f);
}

void PlumpingView::checkWaterFillPipe() {
    float waterDelay = 0;
    for (const auto& step : network.waterSteps(pathId)) {
        waterDelay = step.delay;
        Sprite* water = waterPipes[step.piece];
        // A piece that comes up twice on the path keeps its first fade, since it already has
        // actions.
        if (!water->hasActions()) water->run(sequence(delay(waterDelay), fadeIn(0.5f)));
    }
    // waterDelay now holds the last step's delay. If that is 2, the sound stops at 3 seconds, half
    // a second after the last fade ends.
    scheduleOnce(&PlumpingView::stopWaterSFX, waterDelay + 1);
}

}  // namespace pomvale

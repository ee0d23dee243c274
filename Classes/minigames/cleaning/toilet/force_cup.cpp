/*
 * Carries the force cup from the tray to the blockage and pumps it until the gauge is full. While
 * cupHeld is set the cup follows the finger; once contactMarker meets the piece on the drain,
 * seatCup fixes it in place. From then on pump turns upward and downward moves into strokes, which
 * change the cup's stretch and the gauge together. Letting go costs one stroke, and a full gauge
 * leads to finishPumping, which loosens the pieces and schedules the flush.
 */
#include <algorithm>
#include <utility>

#include "minigames/cleaning/toilet/toilet_view.h"

namespace pomvale {
namespace {

using namespace toilet_layout;

constexpr float kUp = 1, kDown = -1;

// The gauge is the upper half of a dial, so it is full at 50 percent.
constexpr float kFull = 50;
// From empty, four upward strokes fill the gauge: 15, 30, 45 and 60, the last being past kFull.
constexpr float kPercentPerStroke = 15;
constexpr float kDegreesPerStroke = 55;
// Three strokes bring the needle to 248.33 + 165 = 413.33, or 53.33 past a whole turn. A fourth
// overshoots to 108.33, and finishPumping sets it back to this angle.
constexpr float kNeedleAtFull = 67.47f;

}  // namespace

void ToiletView::takeCup() {
    cupHeld = true;
    toolReady = false;
    trayCup->stopActions();
    takeFromTray(trayCup, saidUseCup, "Use the force cup.mp3");
    cup->show();
    cup->setPosition(touchPoint - Vec2{0, 160});
    hintAnimation->RoundHint({538, 252}, 1);
}

void ToiletView::carryCup() {
    cup->setPosition(touchPoint - Vec2{0, 185});
    // The marker must move before the test below, which looks at the marker and not at the cup.
    contactMarker->setPosition(cup->position() + Vec2{0, 30});
    cup->setZ(kToolInHandZ);
    settingPanel->HideUI();
    if (meet(contactMarker, stuckPieces[kPieceOnDrain])) seatCup();
}

void ToiletView::seatCup() {
    // From here moves no longer carry the cup, and lifting the finger does not send it back to the
    // tray.
    cupHeld = false;
    hintAnimation->HideRoundHint();
    cup->run(sequence(moveTo(0.5f, {547, 220}), call(this, &ToiletView::setTool1Scale)));
    park(contactMarker);

    dragHand->run(forever(sequence(place({610, 269}), showSelf(), delay(0.8f), moveTo(0.8f, {610, 443}), hideSelf())));
    scheduleOnce(&ToiletView::showDragHandIndi, 0.2f);
    gaugeBack->run(moveTo(0.5f, {159, -2}));
    progressBar->run(moveTo(0.5f, {157, -2}));
    gaugeFront->run(moveTo(0.5f, {159, -2}));
    gaugeNeedle->run(moveTo(0.5f, {155, 6}));
}

void ToiletView::returnCup() {
    cupHeld = false;
    // The cup is anchored at its bottom edge, so it flies to a lower point than its tray picture's
    // spot, 300 against 358.
    returnToTray(cup, outwards({910, 300}), trayCup, cupInTray());
    trayCup->run(trayPulse());
    toolTray->stopActions();
    toolTray->run(moveTo(0.5f, trayIn()));
    park(contactMarker);
    hintAnimation->HideRoundHint();
}

void ToiletView::gripCup() {
    cupGripped = true;
    toolTray->run(moveTo(0.5f, trayOut()));
}

void ToiletView::pump() {
    // Read before the stroke, so the stroke that fills the gauge does not end the step; the next
    // call to pump does.
    const bool wasFull = progressBar->percentage() >= kFull;
    if (touchPoint.y > lastFramePoint.y && cup->scaleY() < 1.3f) stroke(0.03f, kUp);
    else if (touchPoint.y < lastFramePoint.y && cup->scaleY() > 0.8f) stroke(-0.01f, kDown);
    if (wasFull) finishPumping();
}

void ToiletView::stroke(float stretchChange, float direction) {
    strokeReady = false;
    stretch += stretchChange;
    // The stretch builds up from stroke to stroke. From 0, an upward stroke makes it 0.03 and adds
    // that to the scale; a downward one then lowers it to 0.02 and takes 0.02 off.
    cup->setScaleY(cup->scaleY() + direction * stretch);
    cancelDragHand();
    hintAnimation->HideHint();
    if (!std::exchange(dragSoundOn, true)) {
        playEffect("cleaner drag.mp3");
        scheduleOnce(&ToiletView::Tool1DragSound, 1);
    }
    stepGauge(direction);
    rescheduleOnce(&ToiletView::setTool1Scale, 0.1f);
}

/// A gauge that is full stays full.
void ToiletView::stepGauge(float direction) {
    if (progress >= kFull) return;
    // A downward stroke or a release takes back 15, from 30 to 15 for example, but the gauge stops
    // at 0.
    progress = std::max(0.0f, progress + direction * kPercentPerStroke);
    progressBar->setPercentage(progress);
    gaugeNeedle->setRotation(kNeedleAtZero + progress / kPercentPerStroke * kDegreesPerStroke);
}

void ToiletView::releaseSeatedCup() {
    if (std::exchange(cupGripped, false)) {
        showDragHandIndi();
        reschedule(&ToiletView::showDragHandIndi, 10);
    }
    cup->setScaleY(1);
    settingPanel->ShowUI();
    // The next grip starts again with small strokes.
    stretch = 0;
    stepGauge(kDown);
}

void ToiletView::finishPumping() {
    cupDone = true;
    // With both flags down, the same finger can neither pump on nor trigger releaseSeatedCup when
    // it lifts, while cupDone keeps new touches off the cup.
    strokeReady = cupGripped = false;
    settingPanel->ShowUI();  // The finger may still be down, and its end no longer shows it.
    cancelDragHand();
    gaugeNeedle->setRotation(kNeedleAtFull);
    cup->setScale(1);
    cup->run(sequence(leaveFor(outwards({547, 450}), 0.5f), call(this, &ToiletView::setVocal)));

    for (Node* part : std::array<Node*, 3>{gaugeBack, progressBar, gaugeFront}) part->run(moveTo(1, kGaugeAway));
    gaugeNeedle->run(moveTo(1, kNeedleAway));
    for (std::size_t i = 0; i < stuckPieces.size(); ++i) stuckPieces[i]->run(moveTo(0.5f, kStuckPieces[i].loose));
    // The pieces take half a second to reach their loose places, so they are there before the
    // whirl begins.
    scheduleOnce(&ToiletView::setFlushEffect, 1);
}

void ToiletView::showDragHandIndi() {
    // The hand's looping move goes on unseen all the time, and only its opacity changes. After a
    // release this runs every 10 seconds, so the hand shows for about half of that.
    dragHand->setOpacity(kOpaque);
    dragHand->run(sequence(delay(5), fadeOut(0)));
}

void ToiletView::cancelDragHand() {
    unschedule(&ToiletView::showDragHandIndi);
    dragHand->setOpacity(0);
}

}  // namespace pomvale

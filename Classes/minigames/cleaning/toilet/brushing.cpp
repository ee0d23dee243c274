#include "minigames/cleaning/toilet/toilet_view.h"

namespace pomvale {

using namespace toilet_layout;

/// Moves the dirt from its picture into a layer that can be wiped.
void ToiletView::setTexture() {
    dirtLayer = addChild(create<ErasableLayer>(), 35);
    eraser = createSprite(this, "TV_Germs1.png", kParked, -45);
    eraser->setScale(1.2f);
    dirtLayer->setEraser({.sprite = eraser, .offset = {-80, 130}});
    dirtLayer->paint(*dirt);
    dirt->setScale(0);
}

void ToiletView::takeBrush() {
    brushHeld = true;
    foam->restart();
    foam->hide();
    takeFromTray(trayBrush, saidBrush, "Brush the toilet.mp3");
    brush->show();
    brush->setPosition(touchPoint + Vec2{-30, -50});
    hintAnimation->TwoWayHintAnimation(0.1f, {433, 323}, {653, 322}, HintAnimation::kUntilHidden, 1);
}

void ToiletView::dragBrush(const Touch& touch) {
    brush->setPosition(touchPoint + Vec2{-30, 50});
    foam->setPosition(touchPoint + Vec2{-80, 120});
    brush->setZ(kToolInHandZ);
    settingPanel->HideUI();

    // The stroke is in window points, so in the squeezed layer it drifts a little from the bristles.
    dirtLayer->wipe(touch.location, touch.previousLocation);

    const Size spot{eraser->size().width * 0.2f, eraser->size().height * 0.2f};
    const auto isReached = [&](Vec2 point) { return Rect::around(point, spot).overlaps(eraser->box()); };
    if (std::erase_if(checkPoints, isReached) > 0) scrubSpot();
    if (checkPoints.empty()) finishBrushing();
}

void ToiletView::scrubSpot() {
    stopEffect(brushSoundId);
    brushSoundId = playEffect("brush.mp3");
    foam->stopActions();
    foam->show();
    foam->run(sequence(delay(0.8f), hideSelf()));
    hintAnimation->HideHint();
}

void ToiletView::returnBrush() {
    brushHeld = false;
    hintAnimation->HideHint();
    park(eraser);
    returnToTray(brush, brushInTray(), trayBrush, brushInTray());
}

void ToiletView::finishBrushing() {
    playEffect("Amazing.mp3");
    brushDone = true;
    brushHeld = false;
    settingPanel->ShowUI();  // The finger may still be down, and its end no longer shows it.
    dirtLayer->clear();
    trayBrush->stopActions();
    park(foam);
    foam->stop();
    particleSetup->ResetParticle(false, {543, 334}, 1);
    phase = Phase::Flush;
    scheduleOnce(&ToiletView::CallEventComplet, 2.5f);
    brush->run(sequence(leaveFor({910, 179}), call(this, &ToiletView::setVocal)));
}

}  // namespace pomvale

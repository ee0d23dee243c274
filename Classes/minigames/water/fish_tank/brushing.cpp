/*
 * Lets the child brush the dirt off the glass. dragBrush moves the brush, wipes the dirt layer and
 * strikes out the check points that the tip touches. Progress is measured by those points and not
 * by the dirt wiped, and the last one leads to finishBrushing.
 */
#include "minigames/water/fish_tank/aquarium_clean_view.h"

namespace pomvale {

void AquariumCleanView::buildDirt() {
    dirtArea = addTransparent(this, "AquariumClean_fishbowl_4.png", {471, -10});
    dirtArea->setAnchor({0.5f, 0});
    dirtArea->setScaleY(0.75f);

    dirtTexture = addChild(create<ErasableLayer>(), kGlassZ);
    dirtTexture->paint("AquariumClean_Dirt.png", {472, 226});
    // Both the shape that erases and the box tested against the glass and the check points.
    brushTip = createSprite(this, "AquariumClean_Brush_Brush.png", kParked, -100);
    brushTip->setAnchor({0.5f, 1});
    dirtTexture->setEraser({.sprite = brushTip, .offset = {0, 150}});
}

void AquariumCleanView::grabBrush() {
    if (!take(brush, Held::Brush)) return;
    pointAt(frontGlass->position());
    withdrawHand();
    bubbleParticle->restart();
    // The bubbles run unseen until dragBrush finds the tip on the glass.
    bubbleParticle->hide();
}

void AquariumCleanView::dragBrush(const Touch& touch) {
    if (Rect::around(guideHand->position(), {400, 400}).overlaps(brush->box())) guideHand->setOpacity(0);
    brush->setPosition(touchPoint + Vec2{0, 170});
    bubbleParticle->setPosition(touchPoint + Vec2{0, 100});
    dirtTexture->wipe(touchPoint, fromWindow(touch.previousLocation));

    const bool isOnGlass = meet(brushTip, dirtArea);
    if (isOnGlass) playToolSound("brush.mp3");
    bubbleParticle->setVisible(isOnGlass);

    // Points struck out stay out, so progress survives letting go of the brush.
    std::erase_if(checkPoints, [this](Vec2 point) { return brushTip->box().overlaps({point.x, point.y, 5, 5}); });
    if (checkPoints.empty()) finishBrushing();
}

/// The brush stays where it is let go.
void AquariumCleanView::releaseBrush() {
    bubbleParticle->stop();
    park(bubbleParticle);
    park(brushTip);
}

void AquariumCleanView::finishBrushing() {
    // Needed here because finishStep clears touchMode while the finger may still be down.
    releaseBrush();
    // Takes away the dirt left between the check points.
    dirtTexture->hide();
    brush->run(moveTo(0.5f, tank_layout::kBrush.away()));
    finishStep("That looks stunning.mp3", 1.5f);
}

}  // namespace pomvale

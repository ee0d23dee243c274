/*
 * Moves the litter to the pile by testing the broom's head against each piece on every frame, not
 * on touch events. A piece that is met hops by its own fixed step until it lies on the pile, where
 * it is marked and drawn in. Once all are marked, finishSweeping stops the updates and calls in
 * the dust pan.
 */
#include <algorithm>

#include "minigames/cleaning/floor/clean_view.h"

namespace pomvale {

using namespace floor_layout;

void CleanView::grabBroom() {
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        if (garbage[i]->opacity() == kUntouched) roundHints[i]->RoundHint(garbage[i]->position(), 0.5f);
    }
    broomHeld = true;
    broom->stopActions();
    takeTool(kHandAway, 0.3f);
}

void CleanView::dragBroom() {
    settingPanel->HideUI();
    broom->setPosition(touchPoint - Vec2{50, 100});
    broomHead->setPosition(broom->position() - Vec2{10, 150});
}

void CleanView::releaseBroom() {
    for (HintAnimation* hint : roundHints) hint->HideRoundHint();
    // Otherwise a broom left lying on the floor would go on sweeping.
    park(broomHead);
    broomHeld = false;
}

void CleanView::update(float) {
    for (std::size_t i = 0; i < garbage.size(); ++i) sweepPiece(i);
    if (std::ranges::all_of(garbage, [](const Sprite* piece) { return piece->opacity() == kInPile; })) finishSweeping();
}

void CleanView::sweepPiece(std::size_t index) {
    Sprite* piece = garbage[index];
    // A piece in mid-hop is left alone, so one contact cannot stack several hops.
    if (!meet(broomHead, piece) || piece->hasActions() || piece->opacity() == kInPile) return;

    if (isOn(piece, kPile)) {
        piece->setOpacity(kInPile);
        piece->run(spawn(easeElasticInOut(moveTo(0.2f, kPile)), scaleTo(0.2f, 0.8f)));
    } else {
        piece->setOpacity(kOpaque);
        roundHints[index]->HideRoundHint();
        Brush_Animate();
        piece->run(moveBy(0.2f, kLitter[index].hop));
    }
}

void CleanView::Brush_Animate() {
    if (!startCooldown(background, 0.7f)) return;
    Broom_DustAnimation();
    broom->stopActions();
    // The rocking takes 4 x 0.27 = 1.08 seconds but may restart after 0.7, when the broom leans
    // about 12 degrees. As the turns are relative, that lean would stay without this reset.
    broom->setRotation(0);
    broom->run(sequence(rotateBy(0.27f, 20), rotateBy(0.27f, -20), rotateBy(0.27f, -20), rotateBy(0.27f, 20)));
    playGuardedEffect("cleaning brush.mp3", 0.8f);
}

void CleanView::Broom_DustAnimation() {
    broomDust->run(sequence(showSelf(), animate(numbered("BroomDust{}.png", 1, 5), 0.1f), hideSelf()));
}

void CleanView::finishSweeping() {
    settingPanel->ShowUI();
    // The pieces keep their marks, so another update would finish the step again.
    unscheduleUpdate();
    broomHeld = false;
    Appriciation();
    playEffect("Tool Entry & Exit 2.mp3");
    broom->run(easeBackOut(moveTo(3, {2500, 500})));
    sparkle();
    bringDustPan();
}

}  // namespace pomvale

/*
 * Leads a garment through its folds by swipes and then lays it on the stack. Fold_Step tells which
 * swipe is awaited: 0 to the right, 1 to the left, 2 up. A side fold changes the picture at once,
 * but Forcount() moves the step on a second later and shows the next line and hint. The upward
 * fold ends the folding and schedules either the next cloth or the end of the level.
 */
#include <utility>

#include "minigames/laundry/ironing/ironing_view.h"

// A shirt is folded to the right, to the left and up; the pant to the right and up.

namespace pomvale {
namespace {

constexpr auto kUntilHidden = HintAnimation::kUntilHidden;
constexpr std::array kFoldPraise{"Yes that's the way.mp3", "Yes that's the perfect way.mp3", "Yes we are right.mp3",
                                 ""};
constexpr std::array kClothPraise{"Doing Good.mp3", "Great Job.mp3", "Well done.mp3", "Impressive.mp3"};

// The hinted swipe, from x 686 to 553 at height 345, ends well inside this region.
constexpr bool isInSecondFoldRegion(Vec2 point) { return point.x >= 430 && point.y <= 500; }

void showLine(Sprite* line, Vec2 position) {
    line->setPosition(position);
    line->show();
}

}  // namespace

void IroningView::askForFirstFold() {
    showLine(Fold_Line1, cloth().garment.isPant ? Vec2{530, 325} : Vec2{402, 325});
    Swipe_Hint->OneWayHintAnimation(2, {371, 345}, {512, 345}, kUntilHidden, 2);
    scheduleOnce(&IroningView::Ironvalue, 1.2f);
}

void IroningView::Ironvalue() {
    phase = Phase::Folding;
    playEffect("Now let's fold it.mp3");
}

void IroningView::swipe() {
    const Garment& garment = cloth().garment;
    if (Fold_Step == 0 && touchPoint.x > touchStart.x) {
        // The pant has no fold to the left: this takes the step from 0 to 1, and Forcount() then
        // takes it to 2. It also keeps later moves to the right from counting again.
        if (garment.isPant) ++Fold_Step;
        foldSide(garment.foldedOnce, "Cloth Flap 1.mp3");
    } else if (Fold_Step == 1 && touchPoint.x < touchStart.x && isInSecondFoldRegion(touchPoint)) {
        foldSide(garment.foldedTwice, "Cloth Flap 2.mp3");
    } else if (Fold_Step == 2 && touchPoint.y > touchStart.y) {
        foldUpAndStack();
    }
}

/// Runs on every move of the swipe. The fold is counted once, as a pending timer keeps its time.
void IroningView::foldSide(const std::string& picture, std::string_view flap) {
    Swipe_Hint->HideHint();
    park(Fold_Line1);
    cloth().folding->setPicture(picture);
    // The swipe calls this on every move, so the flag keeps the flap from sounding each time.
    if (!std::exchange(isSoundBusy, true)) {
        playEffect(flap);
        scheduleOnce(&IroningView::IronAgain, 1);
    }
    scheduleOnce(&IroningView::Forcount, 1);
}

void IroningView::Forcount() {
    ++Fold_Step;
    if (randomBelow(3) == 1) FoldAppr();
    // Only a shirt gets here with 1, after its first fold; the pant's single call already arrives
    // at 2.
    if (Fold_Step == 1) {
        showLine(Fold_Line1, {652, 300});
        Swipe_Hint->OneWayHintAnimation(2, {686, 345}, {553, 345}, kUntilHidden, 2);
    } else {
        showLine(Fold_Line2, cloth().garment.isPant ? Vec2{580, 330} : Vec2{530, 251});
        Swipe_Hint->OneWayHintAnimation(0, {512, 186}, {512, 384}, kUntilHidden, 1);
    }
}

void IroningView::FoldAppr() {
    // Must come before the praise, or it would silence that too.
    stopAllEffects();
    playOneOf(kFoldPraise);
}

void IroningView::foldUpAndStack() {
    phase = Phase::Waiting;
    disableInput();
    playEffect("Cloth Flap 1.mp3");
    Swipe_Hint->HideHint();
    park(Fold_Line2);
    Particle_Layer->ResetParticle(false, kClothBurst, 0.1f);

    // Each cloth lies further right by the square of its number: cloth 1 at x 834, cloth 2 at 837,
    // cloth 5 at 858.
    const Vec2 onStack{833 + float(Cloth_Number * Cloth_Number), 204};
    Sprite* folded = cloth().folding;
    folded->setPicture(cloth().garment.folded);
    folded->setZ(60);
    folded->setPosition(cloth().garment.isPant ? Vec2{450, 244} : Vec2{526, 204});
    // Takes 0.2 + 0.3 + 0.6 = 1.1 seconds, so the cloth is on the stack before the next one comes
    // at 1.6 or the level ends at 2.
    folded->run(sequence(rotateTo(0.2f, 20), rotateTo(0.3f, 0), spawn(scaleTo(0.6f, 0.8f), moveTo(0.6f, onStack))));

    scheduleOnce(&IroningView::RandomVocal, 0.5f);
    // Cloth_Number counts from 1, so it equals the size at the last cloth.
    if (Cloth_Number == clothes.size()) scheduleOnce(&IroningView::leveldone, 2);
    else scheduleOnce(&IroningView::comeNextCloth, 1.6f);
}

void IroningView::RandomVocal() { playOneOf(kClothPraise); }

}  // namespace pomvale

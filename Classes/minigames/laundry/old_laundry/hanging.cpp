/*
 * Hangs the washed clothes on a series of lines, once both washes are back in their baskets. A
 * cloth picked from a basket sends the hands to the free clips; dropped on one it becomes part of
 * the line, and dropped elsewhere it returns to its fan. After each hung cloth setIndication
 * points at the baskets again and moveFullLineOn checks whether to bring the next line or end the
 * game. The hit hands work by position even when unseen, so moving them decides what can be
 * touched.
 */
#include <algorithm>

#include "minigames/laundry/old_laundry/washing_view.h"

namespace pomvale {
namespace {

using namespace old_laundry;

constexpr std::array kPraise{"YOU GOING GOOD .mp3", "THAT'S PERFECT .mp3", "VERY GOOD .mp3"};

}  // namespace

void WashingView::startHanging() {
    isHanging = true;
    setDoorOpen(false);
    say("WOW ALL THE CLOTHES ARE SO CLEAN .mp3");
    scheduleOnce(&WashingView::drayVocal, 3);
    rope[0]->run(sequence(delay(1), moveTo(0.5f, kRopeInView)));

    for (Sprite* hand : hitHand) hand->setZ(20);
    for (Sprite* hand : pointHand) hand->setZ(20);
    // This hand was mirrored to point up at the drawer; from now on it points down at a basket.
    pointDown(pointHand[0]);
    for (const Wash* wash : washes) {
        const Vec2 basket = wash->kind.basketFront();
        pointHand[wash->kind.basketHand]->run(sequence(delay(1.5f), fadeIn(0), moveTo(0.5f, basket + Vec2{0, 170})));
        hitHand[wash->kind.basketHand]->run(sequence(delay(1.5f), moveTo(0.5f, basket + Vec2{0, 75})));
    }
}

void WashingView::pickCloth(Wash& wash) {
    // isHanging is needed because the first wash reaches its basket while the other has still to
    // be washed, and its clothes must wait.
    if (!isHanging || !wash.hasClothesToHang() || !isOn(hitHand[wash.kind.basketHand], touchPoint)) return;
    sayOnce(voiceClip, "CLIP THE CLOTHES PROPERLY .mp3");
    take(Item::Cloth, wash);
    Sprite* cloth = wash.clothes[wash.hung];
    cloth->setZ(21);
    cloth->setRotation(0);
    cloth->setScale(1);
    pointAtFreeClips();
}

void WashingView::pointAtFreeClips() {
    // The line may still be sliding in: the hands go to where its clips will be.
    const Vec2 corner = kRopeInView - rope[ropeNumber]->size().centre();
    // Hand i serves clip i. Clip positions are in the line's own space, so `corner` converts them
    // to the view's: a clip at x 457 gets its hand 457 right of the line's left edge.
    for (std::size_t i = 0; i < kClipsOnRope; ++i) {
        const Clip& clip = clipInView(i);
        const Vec2 spot = clip.isFilled ? kParked : corner + clip.back->position();
        concealAt(hitHand[i], spot);
        revealAt(pointHand[i], spot + Vec2{0, 100});
        pointHand[i]->setScale(0.45f);
    }
}

void WashingView::dropCloth(Wash& wash) {
    const std::size_t index = wash.hung;
    Sprite* cloth = wash.clothes[index];
    for (std::size_t i = 0; i < kClipsOnRope; ++i) {
        // A filled clip's hand may have gone back to its basket while this cloth was carried.
        if (!clipInView(i).isFilled && meet(hitHand[i], cloth)) return hang(wash, i);
    }

    setIndication();
    cloth->run(rotateTo(0.5f, wash.kind.fanAngle(index)));
    // `hung` has not advanced, so the same cloth is next again. Its z and scale are restored on
    // arrival, which keeps it in front on the way. The third coloured cloth turns back to -60 + 2
    // * 20 = -20 degrees.
    sendBack(cloth, wash.kind.pilePlace(), [cloth, index] {
        cloth->setZ(fanZ(index));
        cloth->setScale(kFanScale);
    });
}

void WashingView::hang(Wash& wash, std::size_t place) {
    Sprite* line = rope[ropeNumber];
    Clip& clip = clipInView(place);
    // Set before the animation, so that no second cloth can take this clip meanwhile.
    clip.isFilled = true;
    for (Sprite* hand : {hitHand[place], pointHand[place]}) concealAt(hand, kParked);
    line->addChild(create<ParticleSetup>(), 100)->ResetParticle(false, clip.back->position(), wash.kind.clipBurstDelay);
    clip.front->run(sequence(rotateTo(0.2f, 10), delay(0.6f), call(this, &WashingView::clipCloths), rotateTo(0.2f, 0)));

    // As a child of the line the cloth leaves with it, and its position is now in the line's
    // space. Its z of 1 lies between the clip halves at -1 and 5.
    Sprite* cloth = line->addChild(wash.clothes[wash.hung++], 1);
    cloth->setAnchor({0.5f, 1});
    cloth->setPosition(clip.back->position());
    cloth->run(sequence(moveBy(0.5f, {0, -10}), moveBy(0.5f, {0, 30}), call(this, &WashingView::setIndication),
                        call(this, &WashingView::moveFullLineOn)));
    cloth->run(forever(sequence(scaleTo(1, 1, 0.98f), scaleTo(1, 1))));
}

void WashingView::clipCloths() {
    randAppreciation();
    playEffect("clip.mp3");
}

/// One clip in five is praised.
void WashingView::randAppreciation() {
    stopEffect(voiceId);
    // The draws 0, 5 and 10 praise, with indexes 0, 1 and 2; the other twelve say nothing.
    const int draw = randomBelow(15);
    if (draw % 5 == 0) say(kPraise[draw / 5]);
}

/// Sends the hands back to the baskets that still hold clothes.
void WashingView::setIndication() {
    parkHands();
    // pointAtFreeClips had shrunk them to 0.45.
    for (Sprite* hand : pointHand) hand->setScale(0.6f);
    for (const Wash* wash : washes) {
        if (!wash->hasClothesToHang()) continue;
        after(0.7f, [this, &kind = wash->kind] {
            hitHand[kind.basketHand]->setPosition(kind.pilePlace() + kHandOverPile);
            revealAt(pointHand[kind.basketHand], kind.pilePlace() + Vec2{0, 120});
        });
    }
}

void WashingView::moveFullLineOn() {
    if (!std::ranges::all_of(clips[ropeNumber], &Clip::isFilled)) return;
    // ropeNumber also moves past the last line, but is used as an index below only while clothes
    // remain. The end is reached only through a full line, so the clothes must fill the lines
    // exactly: 12 at three clips make four lines.
    rope[ropeNumber++]->run(sequence(delay(0.5f), moveBy(0.5f, {-2 * kWindow.width, 0})));
    if (std::ranges::any_of(washes, &Wash::hasClothesToHang)) {
        return rope[ropeNumber]->run(sequence(delay(0.5f), moveTo(0.5f, kRopeInView)));
    }
    particleWash->ResetParticle(true, kWindowCentre, 2);
    globals.Winner = true;
    say("ALL THE LOUNDRY IS OVER .mp3");
    scheduleOnce(&WashingView::greatWork, 2);
}

}  // namespace pomvale

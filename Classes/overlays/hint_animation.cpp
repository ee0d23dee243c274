/*
 * Points the player at things with hands, arrows, a ring and two jumping buttons, and lends simple
 * effects to other nodes. Each pointer is made once and reused: a hint stops its old actions,
 * moves it into place and runs new ones, often two at a time on different properties such as scale
 * and opacity. Between uses a pointer is transparent and parked, while the buttons are only
 * parked. The buttons also leave the choice they stand for in the globals, where later code picks
 * it up.
 */
#include "overlays/hint_animation.h"

#include "core/catalogue.h"
#include "core/globals.h"

namespace pomvale {
namespace {

// In order of chore number, starting from 1. It has to agree with the chore numbers in the popup
// content table, where the music box, for one, is chore 2.
constexpr std::array kChoreGames{kFloorGame, kMusicBoxGame, kFishTankGame, kPipesGame, kToysGame, kGardenGame};

// One blink lasts 1.5 s and ends faded out, so a counted hint leaves its pointer invisible when it
// is over.
Action slowBlink() { return sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f)); }
Action quickBlink() { return sequence(fadeIn(0.3f), delay(0.5f), fadeOut(0.2f), delay(0.2f)); }

/// Makes the move `count` times, vanishing for a moment on the way back to `start`.
Action slides(float wait, const Action& move, Vec2 start, std::uint32_t count) {
    // Going back to the start on each pass is what lets a relative move be repeated; without it, a
    // moveBy would drift further every time.
    return sequence(delay(wait), fadeIn(0),
                    repeat(sequence(move, hideSelf(), place(start), delay(0.2f), showSelf()), count));
}

void restartAt(Sprite* pointer, Vec2 point) {
    pointer->stopActions();
    pointer->setPosition(point);
}

void showAt(Sprite* pointer, Vec2 point) {
    restartAt(pointer, point);
    // An earlier slide may have been stopped while the pointer was hidden for its jump back.
    pointer->show();
}

/// Keeps the pointer at scale 0 for a while, during which it may already blink.
void showLaterAt(Sprite* pointer, Vec2 point, float wait, float scale) {
    showAt(pointer, point);
    pointer->setScale(0);
    pointer->run(sequence(delay(wait), scaleTo(0, scale)));
}

void jumpAt(Sprite* button, Vec2 point) {
    // Stopping first keeps a second call from adding another endless jump to the one that is
    // running.
    restartAt(button, point);
    button->run(forever(jumpBy(0.5f, {}, 10, 1)));
}

Action rocking(float seconds) { return forever(sequence(rotateTo(seconds, 5), rotateTo(seconds, -5))); }

}  // namespace

HintAnimation::HintAnimation() {
    pressingHand = addPointer("RoundBlinkHand.png");
    liftedHand = addPointer("BlinkHand.png");
    hand = addPointer("BlinkHand.png");
    ring = addPointer("Round_Indication.png");
    ring->setScaleX(0.85f);
    leftArrow = addPointer("Simlple_arrow.png");
    leftArrow->setFlippedX(true);
    rightArrow = addPointer("Simlple_arrow.png");
    arrow = addPointer("Direction Arrow.png");
    viewButton = createSprite(this, "CommonViewHint.png", kParked);
    viewPicture = createSprite(viewButton, "Img_ViewBtn1.png", viewButton->size().centre());
    pinkButton = createSprite(this, "img_PinkBtn.png", kParked);
}

Sprite* HintAnimation::addPointer(std::string_view picture) {
    Sprite* pointer = addChild(create<Sprite>(picture));
    conceal(pointer);
    return pointer;
}

void HintAnimation::conceal(Sprite* pointer) {
    pointer->setOpacity(0);
    park(pointer);
}

void HintAnimation::putAway(Sprite* pointer) {
    pointer->stopActions();
    conceal(pointer);
}

void HintAnimation::BlinkHintTimes(Vec2 point, std::uint32_t count) {
    showAt(hand, point);
    hand->run(repeat(slowBlink(), count));
}

void HintAnimation::BlinkHint(Vec2 point, float wait) {
    showLaterAt(hand, point, wait, 1);
    // The blinking starts at once but can't be seen until the scale is set, so the hand may appear
    // in the middle of a blink. The overload with a count holds the blinks back too, so that none
    // is lost to the wait.
    hand->run(forever(slowBlink()));
}

void HintAnimation::BlinkHint(Vec2 point, float wait, std::uint32_t count) {
    showLaterAt(hand, point, wait, 1);
    hand->run(sequence(delay(wait), repeat(quickBlink(), count)));
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t count, float seconds) {
    constexpr Vec2 kShift{50, 0};
    restartAt(hand, from + kShift);
    // Runs beside the slide, because slides() restores only the opacity before its first move, and
    // the hand may still be hidden from an interrupted one.
    hand->run(sequence(delay(wait), showSelf()));
    hand->run(slides(wait, moveTo(seconds, to + kShift), from + kShift, count));
}

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, std::uint32_t count, float seconds) {
    showAt(hand, from);
    hand->run(sequence(delay(wait), fadeIn(0), repeat(sequence(moveTo(seconds, to), moveTo(seconds, from)), count)));
}

void HintAnimation::RoundHint(Vec2 point, float wait) {
    showAt(ring, point);
    ring->setScale(0);
    ring->setZ(100000);
    // The pulse below runs from the start, and the ring of a fresh hint stays transparent until
    // this fade. The scale set here is soon overwritten by the pulse.
    ring->run(sequence(delay(wait), fadeIn(0.01f), scaleTo(0, 0.8f)));
    ring->run(forever(sequence(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, 0.8f), delay(0.01f))));
}

void HintAnimation::RoundBlinkHint(Vec2 point, float wait) {
    showLaterAt(pressingHand, point, wait, 0.7f);
    showLaterAt(liftedHand, point, wait, 0.7f);
    pressingHand->run(forever(slowBlink()));
    // The mirror image of slowBlink with the same step lengths, 1.5 s in all, so that one hand
    // fades in as the other fades out and they stay in step.
    liftedHand->run(forever(sequence(fadeOut(0.5f), delay(0.5f), fadeIn(0.3f), delay(0.2f))));
}

void HintAnimation::HideRoundBlinkHint() {
    putAway(pressingHand);
    putAway(liftedHand);
}

void HintAnimation::DirectionArrow(float wait, float angle, Vec2 start, Vec2 slide, std::uint32_t count,
                                   float seconds) {
    restartAt(arrow, start);
    arrow->setRotation(angle);
    arrow->run(
        sequence(slides(wait, moveBy(seconds, slide), start, count), call(this, &HintAnimation::HideDirectionArrow)));
}

void HintAnimation::WhiteArrows(float wait, Vec2 middle, std::uint32_t count, float seconds) {
    constexpr Vec2 kGap{80, 0}, kSlide{60, 0};
    // With the middle at x 500, the left arrow slides from 420 to 360 and the right one from 580
    // to 640.
    restartAt(leftArrow, middle - kGap);
    restartAt(rightArrow, middle + kGap);
    // Both arrows run for the same time, so one callback at the end of the left one's slides puts
    // away the pair.
    leftArrow->run(sequence(slides(wait, moveBy(seconds, -kSlide), middle - kGap, count),
                            call(this, &HintAnimation::HideWhiteArrows)));
    rightArrow->run(slides(wait, moveBy(seconds, kSlide), middle + kGap, count));
}

void HintAnimation::HideWhiteArrows() {
    conceal(leftArrow);
    conceal(rightArrow);
}

void HintAnimation::Show_ViewBtn(Vec2 position, int chore) {
    globals.DirectViewIndex = chore;
    viewPicture->setPicture(fmt::format("Img_ViewBtn{}.png", chore));
    jumpAt(viewButton, position);
}

void HintAnimation::ReplaceScene() {
    const int chore = globals.DirectViewIndex;
    // Any number outside 1 to 6 does nothing. Chore 3 opens entry 2, the fish tank.
    if (chore >= 1 && chore <= std::ssize(kChoreGames)) openGame(kChoreGames[chore - 1], kShortRing);
}

void HintAnimation::Show_PinkBtn(Vec2 position, int page) {
    globals.WhichPhaseLayeropn = page;
    // The same page counted from zero: page 3 is stored as 2.
    globals.CountLayer = page - 1;
    jumpAt(pinkButton, position);
}

void HintAnimation::setScalingEffect(Node* node) {
    // Stops every action of the node, not just a pulse, and starts it from scale 1.
    StopScalingEffect(node);
    node->run(forever(pulse(0.3f, 1.1f)));
}

void HintAnimation::setScalingEffect(Node* node, float wait) {
    effectTarget = retain(node);
    StopScalingEffect(node);
    scheduleOnce(&HintAnimation::scale_start, wait);
}

void HintAnimation::scale_start() {
    // The reference is weak, so a node that was destroyed during the wait is simply skipped.
    if (const auto node = effectTarget.lock()) setScalingEffect(node.get());
}

void HintAnimation::StopScalingEffect(Node* node) {
    node->stopActions();
    node->setScale(1);
}

void HintAnimation::setRotateEffect(Node* node, float /*angle*/) {
    effectTarget = retain(node);
    node->setRotation(0);
    node->run(rocking(0.4f));
}

void HintAnimation::setRotateEffect(Node* node) {
    StopRotateEffect(node);
    node->run(rocking(0.5f));
}

void HintAnimation::StopRotateEffect(Node* node) {
    node->stopActions();
    node->setRotation(0);
}

void HintAnimation::ToolPut(Node* node) {
    StopScalingEffect(node);
    node->run(sequence(scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 0.9f, 1.1f), scaleTo(0.1f, 1)));
}

}  // namespace pomvale

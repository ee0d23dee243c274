/*
 * Lets the finger carry a piece by a spring in the physics world. The start of a touch grabs a
 * piece, moves pull the spring along, and the end lets go and sets off the rewards and the delayed
 * check for a win. A held piece is kept upright and collides with nothing that has the default
 * filter; release() makes it solid again and hands it to fallingPiece, which update() watches for
 * the landing.
 */
#include <algorithm>
#include <utility>

#include "minigames/puzzles/blocks/puzzle_view.h"

namespace pomvale {
namespace {

constexpr physics::Spring kGrip{.maxForce = 100000, .hertz = 100, .dampingRatio = 11};
// Box2D lets two fixtures of different groups collide only if each one's category is in the
// other's mask. Category 0 is in no mask, so a held piece doesn't push the tower over.
constexpr physics::Filter kPassesThrough{.category = 0x0000, .mask = 0xFFFE, .group = 1};
constexpr physics::Filter kSolid{};

}  // namespace

bool PuzzleView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (!isStarted || ignoresTouches()) return true;
    // A check left over from the last touch would judge the tower while a piece is in the hand.
    // The end of this touch schedules a new one.
    unschedule(&PuzzleView::levelCompleteCheck);
    // The end of the last touch is lost if it came while input was off.
    if (heldPiece) release();

    const auto isGrabbed = [this](const Piece& piece) { return !piece.isFixed && isUnderFinger(piece); };
    // The search runs backwards through the tags: with pieces 2 and 5 both under the finger, 5 is
    // taken. Fixed pieces are passed over.
    const auto highest = std::find_if(pieces.rbegin(), pieces.rend(), isGrabbed);
    if (highest != pieces.rend()) grab(*highest);
    return true;
}

void PuzzleView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (ignoresTouches() || !heldPiece) return;
    world.pullTo(physicsTouchPoint());
    settingPanel->HideUI();
}

void PuzzleView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (ignoresTouches()) return;
    logTouchPoint();
    if (heldPiece) release();
    rewardPlacedPieces();

    rescheduleOnce(&PuzzleView::setRotationClick, 0.5f);
    rescheduleOnce(&PuzzleView::levelCompleteCheck, 2);
    unlockRotation();
}

// The physics world lies I5_Height to the left of the screen's x. If that is 40, a touch at x 300
// is at 260 for the bodies.
Vec2 PuzzleView::physicsTouchPoint() const { return touchPoint - Vec2{float(globals.I5_Height), 0}; }

bool PuzzleView::isUnderFinger(const Piece& piece) const {
    return piece.body.firstFixtureContains(physicsTouchPoint()) || isOn(piece.sprite, touchPoint);
}

void PuzzleView::grab(Piece& piece) {
    heldPiece = &piece;
    fallingPiece = nullptr;
    // Pieces start at z 10 to 20 and the counter at 1000, so the latest one grabbed is in front of
    // the others.
    piece.sprite->setZ(zOrderCounter++);
    TapButtonSound();

    world.hold(piece.body, physicsTouchPoint(), kGrip);
    piece.body.setAngularDamping(1);
    piece.body.setFilter(kPassesThrough);
    piece.body.setFixedRotation(true);
    piece.body.placeUpright(piece.body.position());
    rescheduleOnce(&PuzzleView::setRotationClick, 0.7f);
}

void PuzzleView::release() {
    playEffect("toys down in box.mp3");
    world.letGo();
    settingPanel->ShowUI();
    heldPiece->body.setFilter(kSolid);
    fallingPiece = std::exchange(heldPiece, nullptr);
}

void PuzzleView::setRotationClick() {
    // By the time the timer fires the piece may have been let go. Then the pieces under the last
    // touch point are freed to turn instead of being straightened.
    if (!heldPiece) return unlockRotation();
    for (Piece& piece : pieces) {
        if (isUnderFinger(piece)) piece.body.placeUpright(piece.body.position());
    }
}

void PuzzleView::unlockRotation() {
    for (Piece& piece : pieces) {
        if (isUnderFinger(piece)) piece.body.setFixedRotation(false);
    }
}

void PuzzleView::rewardPlacedPieces() {
    // Either list may be longer: the cottage has six outlines and five pieces, so five pairs are
    // looked at. wasPlaced limits each piece to one reward.
    for (std::size_t i = 0; i < std::min(pieces.size(), outlineSprites.size()); ++i) {
        if (pieces[i].wasPlaced || !isOn(outlineSprites[i], pieces[i].sprite->position())) continue;
        pieces[i].wasPlaced = true;
        bursts->ResetParticle(false, outlineSprites[i]->position(), 0);
        PlayVocal();
    }
}

void PuzzleView::PlayVocal() {
    if (!startCooldown(background, 2)) return;
    stopSfxAudio();
    playEffect(fmt::format("Appr{}.mp3", randomBelow(6) + 1));
}

}  // namespace pomvale

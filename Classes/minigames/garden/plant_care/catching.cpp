/*
 * Carries insects to the jar with the tongs. As the tongs are dragged, the tip either grabs an
 * untouched insect or, while heldInsect is set, looks only for the jar's mouth. An insect's
 * opacity records its progress, from kUntouched through kInTongs to kInJar. After a drop,
 * Tool2_Complete puts the tongs back, or finishes the task once every insect is in the jar.
 */
#include "minigames/garden/plant_care/marks.h"
#include "minigames/garden/plant_care/plant_care_view.h"

namespace pomvale {
namespace {

using namespace plant_marks;

constexpr Rect kJarMouth{647, 196, 20, 20};
constexpr float kJarRise = 500;
constexpr float kPinch = 14;  ///< Degrees that the arm turns to close the tongs.

/// An insect is placed by its feet.
Rect bodyOf(const Node* insect) { return {insect->x() - 10, insect->y() + 20, 20, 20}; }

}  // namespace

void PlantCareView::dragTongs() {
    const Sprite* tongs = useTools[kTongs];
    // The tip lies left of and below the sprite's position: tongs of 320 by 200 put it 100 to the
    // left and 50 down.
    tipProbe->setPosition(tongs->position() - Vec2{tongs->size().width / 3.2f, tongs->size().height / 4});

    if (heldInsect) {
        heldInsect->setPosition(tipProbe->position());
        if (tipMeets(kJarMouth)) dropInJar();
        return;
    }
    for (SkeletonAnimation* insect : insects) {
        if (insect->opacity() == kUntouched && tipMeets(bodyOf(insect))) return grab(insect);
    }
}

void PlantCareView::grab(SkeletonAnimation* insect) {
    // Without this the picker would go on queueing random animations behind the looping Idle.
    insect->unschedule(kIdlePicker);
    insect->clearTracks();
    insect->setAnimation(kCharacterTrack, "Idle", true);
    hideRings();
    // The jar rises only if it is still below the window, since the move is relative.
    if (jarBack->y() < 0) moveJar(kJarRise);

    playEffect("germs pick.mp3");
    insect->setOpacity(kInTongs);
    tongsArm->run(rotateBy(0.2f, kPinch));
    heldInsect = insect;
    useTools[kTongs]->setZ(5);
    insect->setZ(5);
    tongsArm->setZ(6);
}

void PlantCareView::dropInJar() {
    Touch_Method(1);
    scheduleOnce(&PlantCareView::Tool2_Complete, 0.3f);
    playEffect("germs put in jar.mp3");
    tongsArm->run(rotateBy(0.2f, -kPinch));
    // From here on moveJar carries this insect along with the jar.
    heldInsect->setOpacity(kInJar);
    heldInsect->setZ(4);
    heldInsect->setPosition({670, 196});
    heldInsect->run(moveBy(0.5f, {0, -200}));
    heldInsect = nullptr;
}

/// Tongs that hold an insect stay where they are let go. No other tool can be taken until they have been taken up
/// again, so their arm is kept in the window.
void PlantCareView::leaveTongs() {
    constexpr float kArmInView = 120;
    const Vec2 hinge = tongsArm->position();
    // A hinge at x = 50 is clamped to 120, a shift of 70. Tongs, arm and insect all take the same
    // shift, so the grip keeps its shape.
    const Vec2 shift = Vec2{std::clamp(hinge.x, kArmInView, kWindow.width + kArmInView),
                            std::clamp(hinge.y, kArmInView, kWindow.height + kArmInView)} -
                       hinge;
    for (Node* part : std::array<Node*, 3>{useTools[kTongs], tongsArm, heldInsect}) {
        part->setPosition(part->position() + shift);
    }
}

void PlantCareView::moveJar(float rise) {
    const Action move = moveBy(0.5f, {0, rise});
    jarBack->run(move);
    jarFront->run(move);
    for (SkeletonAnimation* insect : insects) {
        if (insect->opacity() == kInJar) insect->run(move);
    }
}

void PlantCareView::lowerJar() {
    // Without the check, a second call would sink the jar by another 500.
    if (jarBack->y() > 0) moveJar(-kJarRise);
}

void PlantCareView::Tool2_Complete() {
    if (!areAll(insects, kInJar)) return Tool_Back();
    moveJar(-kJarRise);
    particles[0]->ResetParticle(false, {253, 553}, 0.1f);
    particles[1]->ResetParticle1(false, {537, 430}, 0.1f);
    particles[2]->ResetParticle1(false, {332, 283}, 0.1f);
    finishTask(kTongs, 0.1f);
}

void PlantCareView::Tool_Back() {
    lowerJar();
    returnTool(kTongs);
}

}  // namespace pomvale

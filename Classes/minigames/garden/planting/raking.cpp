/*
 * Runs the raking step of the garden. Taking up the rake stills the swaying leaves, dragging it
 * pushes those under its teeth, and checkToolDone fades out the ones that have left the lawn. Once
 * every leaf has faded, finishRaking ends the step.
 */
#include <algorithm>

#include "minigames/garden/planting/garden_view.h"

namespace pomvale {
namespace {

using namespace garden_layout;

/// A leaf that has faded to this counts as gone.
constexpr Opacity kFaded = 50;

Action vanish() { return sequence(fadeOut(1), place(kParked)); }

}  // namespace

void GardenView::scatterLeaves() {
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        leaves[i] = createSprite(this, fmt::format("GardenViewLeaf_{}.png", i + 1), kLeaves[i]);
        const float rest = randomBetween(0.3f, 1);
        leaves[i]->run(forever(sequence(delay(rest), rotateBy(1, -10), rotateBy(1, 10))));
    }
}

void GardenView::grabRake() {
    takeTool();
    rake->stopActions();
    rake->setScale(1);
    Sprite* ring = beds.front().ring;
    ring->setPosition(kWindowCentre);
    for (Sprite* leaf : leaves) {
        // The endless sway must stop here, since dragRake does not push a leaf that still has
        // actions.
        leaf->stopActions();
        leaf->setRotation(0);
        if (leaf->opacity() == kOpaque) ring->setOpacity(kOpaque);
    }
}

/// `stroke` is the finger's last step. The faster it is, the further the leaves fly.
void GardenView::dragRake(Vec2 stroke) {
    rake->setPosition(touchPoint - Vec2{25, 25});
    // The teeth lie well below the finger: a touch at (500, 400) tests x from 435 to 535 and y
    // from 210 to 220.
    const Rect teeth{touchPoint.x - 65, touchPoint.y - 190, 100, 10};
    for (Sprite* leaf : leaves) {
        if (!leaf->box().overlaps(teeth)) continue;
        if (playToolSound("Garden rake.mp3", 0.94f))
            addParticles(this, "DustParticle.plist", touchPoint - Vec2{0, 200}, 5)->setRemoveWhenFinished(true);
        hideRings();
        if (stroke.length() <= 1 || leaf->hasActions()) continue;
        // This wobble lasts one second and the push half a second, so a leaf can be pushed again
        // only after a full second.
        leaf->run(sequence(rotateBy(0.25f, -3), rotateBy(0.25f, 3), delay(0.5f)));
        leaf->run(moveBy(0.5f, stroke * 5));
    }
}

void GardenView::checkToolDone() {
    for (Sprite* leaf : leaves) {
        if (!kLawn.contains(leaf->position())) leaf->run(vanish());
    }
    if (std::ranges::all_of(leaves, [](const Sprite* leaf) { return leaf->opacity() <= kFaded; })) finishRaking();
}

void GardenView::finishRaking() {
    // Without this, the next check would find the leaves still faded and end the step again.
    unschedule(&GardenView::checkToolDone);
    restartInputPause(2);
    particleSetup->ResetParticle(false, kWindowCentre, 0);
    randAppreciation();
    settingPanel->HideUI();
    rake->run(vanish());
    endStep(1.5f);
}

}  // namespace pomvale

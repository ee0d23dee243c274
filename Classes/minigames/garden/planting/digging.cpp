/*
 * Runs the digging step. While the shovel is dragged, its tip is tested against the holes that are
 * still closed, and a hit hands the shovel over to a timed animation in dig. Grabbing and dragging
 * do nothing until that ends. The last hole also closes the step and takes the shovel away.
 */
#include <algorithm>

#include "minigames/garden/planting/garden_view.h"

namespace pomvale {
namespace {

constexpr Size kDigZone{60, 50};
// Marks the dig among the shovel's actions, for isDigging to find.
constexpr int kDigTag = 1;

}  // namespace

void GardenView::grabShovel() {
    // The stopActions below would break off a dig that is still running.
    if (isDigging()) return;
    takeTool();
    for (const Bed& bed : beds) {
        if (bed.holeDug) continue;
        bed.ring->setPosition(bed.hole->position());
        bed.ring->setOpacity(kOpaque);
    }
    shovel->stopActions();
    shovel->setScale(1);
}

void GardenView::dragShovel() {
    if (isDigging()) return;
    shovel->setPosition(touchPoint - Vec2{90, 35});
    // The tip lies left of and below the finger: a touch at (703, 280) puts it at (538, 230), the
    // middle of the second hole.
    const Vec2 tip = touchPoint - Vec2{165, 50};
    for (Bed& bed : beds) {
        if (!bed.holeDug && Rect::around(bed.hole->position(), kDigZone).contains(tip)) dig(bed);
    }
}

/// The input pause alone can't protect a dig: a start hint that was closed by the back key ends pauses early.
bool GardenView::isDigging() const { return shovel->hasAction(kDigTag); }

void GardenView::dig(Bed& bed) {
    settingPanel->ShowUI();
    hideRings();
    restartInputPause(3);
    // Set before the animation, so that no later move digs here again and the check at the end
    // counts this bed.
    bed.holeDug = true;

    const Vec2 hole = bed.hole->position();
    shovel->setPosition(hole + Vec2{55, 205});
    // Lasts 1.9 seconds, and its two turns cancel out.
    shovel->run(sequence(rotateBy(0.2f, -80), moveTo(0.3f, hole + Vec2{10, 60}), rotateBy(0.4f, 80),
                         moveTo(1, hole + Vec2{20, 55}))
                    .tagged(kDigTag));
    // Appears at 0.5 seconds, when the blade reaches the hole, and goes at 0.9, when it has turned
    // back.
    dirtClump->run(sequence(delay(0.5f), showSelf(), delay(0.4f), hideSelf()));
    particleSetup->ResetParticle(false, hole, 1.2f);
    scheduleOnce(&GardenView::randAppreciation, 1.2f);
    scheduleOnce(&GardenView::setFawdaParticle, 0.4f);
    bed.hole->run(sequence(delay(0.3f), animate(holeFrames(), 0.2f)));

    if (!std::ranges::all_of(beds, &Bed::holeDug)) return;
    endStep(3);
    // The 2 second delay outlasts the dig, and the shovel is gone at 2.5, before the next step is
    // due at 3.
    shovel->run(sequence(delay(2), fadeOut(0.5f), place(kParked)));
}

std::vector<std::string> GardenView::holeFrames() { return numbered("GardenViewsoil_hole_{}.png", 1, 4); }

void GardenView::setFawdaParticle() {
    setIsSFX();
    sfxId = playEffect("soil pick in shovel.mp3");
}

}  // namespace pomvale

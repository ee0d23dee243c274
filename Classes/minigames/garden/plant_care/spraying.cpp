/*
 * Turns dry spots green as the spray is dragged over them. The spot's opacity records whether it
 * has been sprayed, and each spraying sets a timer that checks whether the whole task is done.
 */
#include "minigames/garden/plant_care/marks.h"
#include "minigames/garden/plant_care/plant_care_view.h"

namespace pomvale {

using namespace plant_marks;

void PlantCareView::dragSpray() {
    Sprite* spray = useTools[kSpray];
    spray->setZ(5);
    const Vec2 tip = spray->position() + Vec2{-spray->size().width / 2, spray->size().height / 2 - 10};
    tipProbe->setPosition(tip);
    sprayParticle->setPosition(tip + Vec2{17, 0});

    for (std::size_t i = 0; i < drySpots.size(); ++i) {
        // Stops at the first hit, so one move sprays one spot at most.
        if (drySpots[i]->opacity() == kUntouched && tipIsOn(drySpots[i])) return spraySpot(i);
    }
}

void PlantCareView::spraySpot(std::size_t index) {
    Sprite* spot = drySpots[index];
    hideRings();
    playEffect("spray.mp3");
    // Marked at once, ahead of the picture change, so that the next move doesn't spray it again.
    spot->setOpacity(kSprayed);
    // Takes 1 second and ends at the angle it began with, just as the check below falls due.
    nozzle->run(sequence(rotateBy(0.2f, -12), delay(0.6f), rotateBy(0.2f, 12)));
    sprayParticle->restart();
    spot->run(sequence(delay(0.3f), CCImageChange(fmt::format("PC_Green{}.png", index + 1), 0.1f)));
    particles[0]->ResetParticle(false, spot->position(), 0.5f);
    scheduleOnce(&PlantCareView::Tool1_Complete, 1);
}

void PlantCareView::Tool1_Complete() {
    if (areAll(drySpots, kSprayed)) finishTask(kSpray, 0);
}

}  // namespace pomvale

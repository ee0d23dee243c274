/*
 * Cuts the dry leaves while the scissors are dragged. Each move puts the probe at the blades and
 * looks for a leaf there, and cut then takes one snip off it. A leaf's opacity is its snip
 * counter, going down from kUntouched to kCutOff, and the task ends when all the leaves have
 * reached that.
 */
#include "minigames/garden/plant_care/marks.h"
#include "minigames/garden/plant_care/plant_care_view.h"

namespace pomvale {

using namespace plant_layout;
using namespace plant_marks;

void PlantCareView::dragScissors() {
    Sprite* scissors = useTools[kScissors];
    scissors->setZ(5);
    tipProbe->setPosition(scissors->position() + Vec2{-scissors->size().width / 3, scissors->size().height / 3});

    const auto leaf = std::ranges::find_if(dryLeaves, [this](const Sprite* each) { return tipIsOn(each); });
    if (leaf == dryLeaves.end()) return;
    hideRings();
    // A drag sends many moves, and this lets the 0.4 second snap finish before it starts again.
    if (!scissors->hasActions()) {
        playEffect("scissor cut.mp3");
        scissors->run(
            sequence(CCImageChange("PC_UseTool31.png"), delay(0.2f), CCImageChange("PC_UseTool3.png"), delay(0.2f)));
    }
    // Holds the snips at least 0.25 seconds apart, however fast the moves come.
    if (!isCutting) cut(*leaf);
    if (areAll(dryLeaves, kCutOff)) finishTask(kScissors, 0.1f);
}

/// The first snips each take a piece off the leaf, and the last takes what is left.
void PlantCareView::cut(Sprite* leaf) {
    isCutting = true;
    scheduleOnce(&PlantCareView::reset_cutting, 0.25f);
    // A leaf that is cut off lingers before it falls, so the probe can still find it.
    if (leaf->opacity() == kCutOff) return;

    // Taken before the opacity drops. The first snip gives 0, which shows PC_DryLeaf2 and drops
    // leafParts[0]. The second gives 1, for PC_DryLeaf3 and leafParts[1].
    const std::size_t earlierSnips = kUntouched - leaf->opacity();
    leaf->setOpacity(leaf->opacity() - 1);
    if (leaf->opacity() == kCutOff) {
        particles[0]->ResetParticle(false, leaf->position(), 0.2f);
        leaf->run(sequence(delay(0.2f), moveBy(1, kFall)));
    } else {
        leaf->run(CCImageChange(fmt::format("PC_DryLeaf{}.png", earlierSnips + 2)));
        const Action tumble = spawn(rotateBy(1, float(200 + randomBelow(161))), moveBy(1, kFall));
        leafParts[earlierSnips]->run(sequence(delay(0.2f), place(leaf->position()), tumble));
    }
}

}  // namespace pomvale

/*
 * Runs the sowing step. startSowing slides the seed panel in, grabPacket brings out the copy of a
 * packet, dragPacket moves it, and releasePacket either sows it or sends it back. These share
 * carriedPacket, which is set from the grab to the release. When every bed has been sown,
 * finishSowing takes the panel away and ends the step.
 */
#include <algorithm>
#include <utility>

#include "minigames/garden/planting/garden_view.h"

namespace pomvale {
namespace {

constexpr Bees::Pace kBeePace{.waits = {8, 3}, .shortLeg = 1, .longLeg = 4};

Action swish() { return CCSoundAction("Tool Entry & Exit 2.mp3", 0.52f, true); }

void returnToPanel(const SeedPanel::Packet& packet, float wait) {
    // The copy flies in the garden's space to a position in the panel's, and the two agree only
    // while the panel stands at (0, 0).
    packet.carried->run(sequence(delay(wait), moveTo(0.3f, packet.onPanel->position()), hideSelf(), place(kParked)));
    packet.onPanel->run(sequence(delay(wait + 0.3f), showSelf()));
}

void pourSeeds(Sprite* packet, Vec2 hole) {
    // This takes 0.3 + 0.2 + 1 + 0.2 = 1.7 seconds, so it is over before the 2 seconds after which
    // sow sends the packet home.
    packet->run(sequence(moveTo(0.3f, hole + Vec2{65, 125}), rotateBy(0.2f, -65), delay(1), rotateBy(0.2f, 65)));
    ParticleSystem* seeds = addParticles(packet, "Seed_1_3_6.plist", {25, packet->size().height - 10});
    seeds->setDuration(1);
    seeds->setRotation(75);
    seeds->hide();
    seeds->run(sequence(delay(0.7f), showSelf(), delay(1.8f), removeSelf()));
}

}  // namespace

void GardenView::startSowing() {
    say("Pick up your favorite flower seeds.mp3");
    sidePanel->run(easeBackOut(moveTo(1, {0, 0})));
    playEffect("Tool Entry & Exit 2.mp3");
    bees.fly(kBeePace);
}

void GardenView::grabPacket() {
    // A second touch must not replace the packet in hand, whose copy would then be left out.
    if (carriedPacket) return;
    carriedPacket = sidePanel->packetAt(toWindow(touchPoint));
    if (!carriedPacket) return;
    if (std::ranges::none_of(beds, &Bed::holeSown))
        hintAnimation->RoundHint(beds.front().plant.spot().plantPoint, 0.2f);
    selectedTool = Tool::Seeds;
    logDebug("Box No is== {}", carriedPacket->number);
    carriedPacket->onPanel->hide();
    carriedPacket->carried->show();
    carriedPacket->carried->setPosition(touchPoint);

    // For ten seconds after it has been said, the instruction comes only every other time.
    if (claimVoice(10) || randomBelow(2) == 1) {
        stopAllEffects();
        playEffect("Put the seeds into the hole.mp3");
    }
    TapButtonSound();
}

void GardenView::dragPacket() { carriedPacket->carried->setPosition(touchPoint + Vec2{0, 55}); }

void GardenView::releasePacket() {
    // A packet must be in hand here. Clearing the pointer allows the next grab, while the
    // reference stays good because the packets live in the panel's array.
    const SeedPanel::Packet& packet = *std::exchange(carriedPacket, nullptr);
    selectedTool = Tool::None;

    Bed* target = nullptr;
    for (Bed& bed : beds) {
        if (meet(bed.hole, packet.carried)) target = &bed;
    }
    if (target && !target->holeSown) return sow(*target, packet);

    playEffect("Tool Entry & Exit 2.mp3");
    restartInputPause(0.5f);
    returnToPanel(packet, 0);
}

void GardenView::sow(Bed& bed, const SeedPanel::Packet& packet) {
    restartInputPause(3);
    pourSeeds(packet.carried, bed.hole->position());
    returnToPanel(packet, 2);
    run(sequence(delay(0.7f), CCSoundAction("seeds.mp3", 0.81f, true), delay(1.5f), swish()));
    particleSetup->ResetParticle(false, bed.hole->position(), 2.1f);
    scheduleOnce(&GardenView::randAppreciation, 2.1f);

    // Set at once, not when the hole has closed, so that the check at the end counts this bed too.
    bed.holeSown = true;
    std::vector<std::string> closing = holeFrames();
    std::ranges::reverse(closing);
    bed.hole->run(sequence(delay(1.5f), animate(closing, 0.2f)));
    bed.plant.sow(packet.number);
    if (std::ranges::all_of(beds, &Bed::holeSown)) finishSowing();
}

void GardenView::finishSowing() {
    sidePanel->run(sequence(delay(3.5f), easeBackIn(moveTo(0.5f, {500, 0}))));
    run(sequence(delay(3.7f), swish()));
    restartInputPause(6);
    endStep(6);
}

}  // namespace pomvale

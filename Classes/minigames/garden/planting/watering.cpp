#include <algorithm>

#include "minigames/garden/planting/garden_view.h"

namespace pomvale {
namespace {

// The pot hangs to the left of the finger. Once let go, it must be in sight and clear of the back button.
constexpr float kLeftmostRest = 240, kHighestRest = 700;

}  // namespace

void GardenView::grabWaterPot() {
    if (randomBelow(2) == 1) {
        stopAllEffects();
        playEffect("Water the plant.mp3");
    }
    takeTool();
}

void GardenView::dragWaterPot() {
    waterPot->setPosition(touchPoint + Vec2{-80, 40});
    waterParticle->setPosition(touchPoint - Vec2{160, 10});
    showerProbe->setPosition(touchPoint - Vec2{200, 250});

    // From the first hole on, the water runs until the pot is let go.
    const bool isOverHole = std::ranges::any_of(beds, [this](const Bed& bed) { return meet(bed.hole, showerProbe); });
    if (!isOverHole || isScheduled(&GardenView::GrowthPlant)) return;
    schedule(&GardenView::GrowthPlant);
    waterParticle->restart();
}

void GardenView::releaseWaterPot() {
    selectedTool = Tool::None;
    waterParticle->stop();
    waterPot->setRotation(0);
    waterPot->setPosition({std::max(waterPot->x(), kLeftmostRest), std::min(waterPot->y(), kHighestRest)});
    setIsSFX();
    for (Bed& bed : beds) bed.plant.stopGrowing();
    unschedule(&GardenView::GrowthPlant);
}

void GardenView::GrowthPlant() {
    for (Bed& bed : beds) {
        if (!meet(bed.hole, showerProbe)) continue;
        waterPot->setRotation(-45);
        if (!stepDone) playToolSound("water can water pour.mp3", 4);
        if (bed.plant.water()) praiseBloom(bed.plant);
    }
}

void GardenView::praiseBloom(const Plant& plant) {
    stopAllEffects();
    playEffect(plant.spot().praise);
    particleSetup->ResetParticle(false, plant.bloomPosition(), 1);
    if (std::ranges::all_of(beds, &Plant::hasBloomed, &Bed::plant)) finishWatering();
}

void GardenView::finishWatering() {
    stepDone = true;
    particleSetup->ResetParticle(true, kWindowCentre, 3);
    waterParticle->stop();
    waterPot->setOpacity(0);
    setIsSFX();
    scheduleOnce(&GardenView::SetCongo, 3);
}

void GardenView::SetCongo() {
    disableInput();  // The result switches it on again.
    unschedule(&GardenView::GrowthPlant);
    showWin(20000);
}

}  // namespace pomvale

#include "minigames/water/fish_tank/aquarium_clean_view.h"

namespace pomvale {

using namespace tank_layout;

void AquariumCleanView::bringFish() {
    openPanel();
    for (Sprite* shadow : fishShadow) shadow->setOpacity(kOpaque);
    for (Sprite* picture : fishSprite) picture->run(moveBy(0.5f, -kPanelSlide));
}

void AquariumCleanView::grabFish() {
    for (std::size_t i = 0; i < fishSprite.size(); ++i) {
        if (fishSprite[i]->opacity() != kOpaque || !take(fishSprite[i], Held::Fish)) continue;
        selectedObject = i;
        return liftFromPanel(fishSprite[i]);
    }
}

/// The picture goes back to the panel in any case, so the same kind can be chosen again.
void AquariumCleanView::releaseFish() {
    const std::size_t slot = selectedObject;
    Sprite* picture = fishSprite[slot];
    picture->setZ(kLooseZ);
    // The page may be turned while it is on its way.
    const Action reappear = call([=, this] { picture->setOpacity(fishOpacity(slot)); });
    picture->run(sequence(moveTo(0.5f, kFishSlots[slot]), reappear));
    if (!isInTankBelow(kTank.y)) return;

    picture->setOpacity(0);
    addFish(int(slot) + 1);
    if (fishSkeleton.size() == fishShadow.size()) finishStocking();
}

void AquariumCleanView::addFish(int kind) {
    const int place = int(fishSkeleton.size());
    fishShadow[place]->setPicture(fishPicture(kind));
    TankFish* fish = fishSkeleton.emplace_back(addChild(create<TankFish>(kind, place), 10 + randomBelow(5)));
    fish->plungeAt(touchPoint);
    if (!isScheduled(&AquariumCleanView::FishEBAnim)) scheduleOnce(&AquariumCleanView::FishEBAnim, 1.33f);

    playEffect("Fish drop in water.mp3");
    if (place == 1) say("Good Job.mp3");
    if (place == 3) say("Nice.mp3");
}

void AquariumCleanView::finishStocking() {
    finishStep("AHA THE FISH AQUARIUM IS READY .mp3", 2.5f);
    for (std::size_t i = 0; i < fishSprite.size(); ++i) {
        fishSprite[i]->stopActions();
        fishSprite[i]->run(moveTo(0.5f, kFishSlots[i] + kPanelSlide));
    }
    const Action vanish = sequence(delay(0.7f), place(kParked));
    for (Sprite* shadow : fishShadow) shadow->run(vanish);
    itemPanel->run(vanish);
}

/// One chain serves all the fish. Each pass queues what they play until the next.
void AquariumCleanView::FishEBAnim() {
    for (TankFish* fish : fishSkeleton) fish->queueBlink();
    scheduleOnce(&AquariumCleanView::FishEBAnim, 4);
}

}  // namespace pomvale

/*
 * Sets out the fish and keeps their mouths opening and shutting. openFishMouth schedules itself
 * again every half second, while closeFishMouth ends each three-second round by shutting whatever
 * is still open. A fish can be drawn only while its mouthOpen and onNet flags are both false, and
 * the ticking stops once the whole catch is on the nets.
 */
#include <algorithm>

#include "minigames/water/fishing/fish_view.h"

namespace pomvale {

using namespace fishing;

void FishView::buildPond() {
    pond = createSprite(this, "FishView_BG_Round.png", {510, 378}, 3);
    for (std::size_t i = 0; i < fish.size(); ++i) {
        Fish& each = fish[i];
        each.fishKind = 1 + randomBelow(kKindCount);
        each.sprite = createSprite(pond, each.picture("Close"), kFishPoints[i]);
        each.sprite->setRotation(25 * float(i + 1));
        each.fishEye = createSprite(each.sprite, each.picture("EB"), each.sprite->size().centre());
    }
}

/// Ticks until the pond is empty. The first tick of a round opens a mouth for certain; later ones may miss.
void FishView::openFishMouth() {
    const auto taken = std::ranges::count_if(fish, &Fish::onNet);
    if (taken == kFishCount) return checkAllFishInNet();

    if (isScheduled(&FishView::closeFishMouth)) {
        tryToOpenAMouth();
    } else {
        // Every mouth is shut between rounds, so this ends.
        while (!tryToOpenAMouth()) continue;
        scheduleOnce(&FishView::closeFishMouth, 3);
    }
    if (taken == 10 && !hurryVoicePlayed) {
        // The count can stand at 10 for many ticks, so the flag keeps the voice to one playing.
        hurryVoicePlayed = true;
        say("YOU NEED TO HURRY UP .mp3");
    }
    scheduleOnce(&FishView::openFishMouth, 0.5f);
}

bool FishView::tryToOpenAMouth() {
    Fish& drawn = fish[randomBelow(kFishCount)];
    if (drawn.mouthOpen || drawn.onNet) return false;
    drawn.mouthOpen = true;
    drawn.sprite->setPicture(drawn.picture("Open"));
    drawn.fishEye->run(forever(sequence(delay(0.5f), hideSelf(), delay(0.1f), showSelf())));
    doCPUAction(drawn);
    return true;
}

void FishView::closeFishMouth() {
    for (Fish& each : fish) {
        // This also passes over a netted fish, whose fishEye take() has already set to null.
        if (!each.mouthOpen) continue;
        each.mouthOpen = false;
        each.sprite->setPicture(each.picture("Close"));
        each.fishEye->stopActions();
        // The blink may have been stopped during its hidden tenth of a second.
        each.fishEye->show();
    }
}

}  // namespace pomvale

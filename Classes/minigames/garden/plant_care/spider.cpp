/*
 * Keeps the spider moving on its thread, and takes it through a fright and back. The spider is a
 * child of the thread, so moving or fading is done to the thread. A scare stops the dangling and
 * drops the thread, and a timer then calls Spider_Back, which starts the dangling again.
 */
#include "minigames/garden/plant_care/idle_pickers.h"
#include "minigames/garden/plant_care/marks.h"
#include "minigames/garden/plant_care/plant_care_view.h"

namespace pomvale {

using namespace plant_layout;

void PlantCareView::buildSpider() {
    createSprite(this, "PC_jaal1.png", {68, 718});
    spiderThread = createSprite(this, "PC_jaal2.png", kThreadTop);
    spiderThread->setAnchor({0.5f, 1});
    spider = addSkeleton(spiderThread, "spider", {-8, -8}, 4);
    spider->setScale(0.47f);
    spider->setAnimation(kCharacterTrack, "Idle");
    dangleSpider();
}

void PlantCareView::dangleSpider() {
    spiderThread->run(forever(sequence(delay(5), moveBy(2, {0, 120}), delay(5), moveBy(2, {0, -120}))));
    spider->schedule(kIdlePicker, 1, [this] { plant_idle::Spider_Random(*spider); });
}

void PlantCareView::scareSpider() {
    // Stopped first, or the next pick could replace the reaction queued below.
    spider->unschedule(kIdlePicker);
    spider->clearTracks();
    spider->setAnimation(kCharacterTrack, "Idle");
    spider->addAnimation(kCharacterTrack, "Tap");
    spiderThread->setOpacity(plant_marks::kSpiderAway);
    spiderThread->stopActions();
    spiderThread->run(sequence(delay(1.5f), fadeOut(0.1f), moveBy(1, kFall)));
    // The fall is over after 1.5 + 0.1 + 1 = 2.6 seconds, well before this.
    scheduleOnce(&PlantCareView::Spider_Back, 8);
}

void PlantCareView::Spider_Back() {
    spiderThread->setOpacity(kOpaque);
    spiderThread->setPosition(kThreadTop + Vec2{0, 300});
    // The dangling begins with a 5 second delay, so it doesn't pull at the thread during this 2.5
    // second descent.
    spiderThread->run(moveTo(2.5f, kThreadTop));
    dangleSpider();
}

}  // namespace pomvale

/*
 * Carries the salt and pepper shakers from the panel to the skewers and back. A drop on the label
 * of a place that is due starts a shake of 2.1 seconds, and any other drop sends the shaker home.
 * The place counts as landed at once but is finished only by SaltDone() or PaperbtlDone(), and as
 * another place can be landed on in between, finishShaking() goes through them all.
 */
#include "minigames/kitchen/grill/food_view.h"

namespace pomvale {
namespace {

using namespace grill_layout;

constexpr float kShakeSeconds = 2.1f;

}  // namespace

void FoodView::dragShaker(Seasoning seasoning) {
    beginDrag();
    // It can be taken again while it still shakes, or is on its way home.
    const SeasoningTool& shaker = tools[seasoning];
    // returnShaker() may have left a delayed showSelf() on the icon and a move home on the sprite.
    // Both must stop, or the icon would reappear and the sprite would be pulled from the finger.
    shaker.icon->stopActions();
    shaker.icon->hide();
    shaker.sprite->stopActions();
    shaker.sprite->show();
    shaker.sprite->setScale(0.8f);
    shaker.sprite->setPosition(touchPoint + Vec2{1, 90});
}

void FoodView::dropShaker(Seasoning seasoning) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The seasoning before must have landed: oil (0) for salt (1), salt for pepper (2). The
        // oil itself must not be passed in, as 0 - 1 would wrap round.
        const bool isDue = places[i].has(seasoning - 1) && !places[i].has(seasoning);
        if (isDue && meet(tools[seasoning].sprite, places[i].label[seasoning])) return shakeOver(seasoning, i);
    }
    returnShaker(seasoning);
    pauseForReturn();
}

/// Input stays on meanwhile.
void FoodView::shakeOver(Seasoning seasoning, std::size_t place) {
    // Done first, so that a second drop no longer finds this place due.
    land(seasoning, place);
    if (place == 0) Hand_Hint->setOpacity(0);

    const Vec2 spot{kPlaces[place].label.x, 580};
    Sprite* shaker = tools[seasoning].sprite;
    shaker->setRotation(-120);
    shaker->setPosition(spot);
    // Three hops in one second; over place 0 they lead from {509, 580} to {512, 580}.
    shaker->run(jumpTo(1, spot + Vec2{3, 0}, 15, 3));

    scheduleOnce(seasoning == kSalt ? "Partical" : "papersaltPartical", 0.1f,
                 [=, this] { startToolEffect(seasoning); });
    scheduleOnce(seasoning == kSalt ? &FoodView::SaltDone : &FoodView::PaperbtlDone, kShakeSeconds);
    if (seasoning == kSalt) Particle_Layer->ResetParticle(false, kPlaces[place].burst, kShakeSeconds);
    showBackButtonAfter(kShakeSeconds);
}

void FoodView::returnShaker(Seasoning seasoning) {
    const SeasoningTool& shaker = tools[seasoning];
    shaker.sprite->stopActions();
    shaker.sprite->run(sequence(moveTo(1, kIcons[seasoning]), hideSelf()));
    // The icon comes back just as the sprite reaches it and hides.
    shaker.icon->run(sequence(delay(1), showSelf()));
}

/// Finishes every place that the shaker has landed on since the last time, and returns them.
std::vector<std::size_t> FoodView::finishShaking(Seasoning seasoning) {
    RandomVocal();
    tools[seasoning].sprite->setRotation(0);
    tools[seasoning].particles->stop();
    // If the finger has taken this shaker again, it must not be sent home.
    if (Selected_Tool != seasoning) returnShaker(seasoning);
    scheduleOnce(&FoodView::TouchOn, 1);

    std::vector<std::size_t> finished;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i].state[seasoning] != Progress::Landed) continue;
        places[i].state[seasoning] = Progress::Finished;
        finished.push_back(i);
    }
    return finished;
}

void FoodView::SaltDone() {
    for (const std::size_t place : finishShaking(kSalt)) {
        askFor(kPepper, place);
        popLabels();
        if (place == 0) playEffect("YOU CAN ADD PAPER ALSO .mp3");
    }
}

void FoodView::PaperbtlDone() {
    for (const std::size_t place : finishShaking(kPepper)) {
        Particle_Layer->ResetParticle(false, kPlaces[place].burst, 0.02f);
        ++Done_Count;
    }
    // A place is returned by finishShaking() once per seasoning, so it cannot be counted twice.
    if (Done_Count == places.size()) scheduleOnce(&FoodView::Cook, 1);
}

}  // namespace pomvale

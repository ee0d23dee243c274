#include "engine/ticks.h"
#include "minigames/kitchen/grill/food_view.h"

namespace pomvale {
namespace {

using namespace grill_layout;

constexpr auto kRiseFrames = std::uint32_t(kRiseSeconds * engine::kFramesPerSecond + 0.5f);

}  // namespace

/// Takes the current skewer from the plate to its place, where it throbs now and then until it is tapped.
void FoodView::bringSkewer() {
    Sprite* stick = currentSkewer().Stick;
    stick->run(sequence(pulse(0.3f, 0.65f, 0.5f), rotateTo(0.2f, 10), scaleTo(0.3f, 1), rotateTo(0.2f, 0),
                        moveTo(0.2f, kSkewerRest)));
    stick->run(forever(sequence(delay(10), pulse(0.5f, 1.1f))));
}

/// A piece that is over the skewer when the finger lifts is caught, and so is one that comes over it while the skewer
/// rises; the first that is found ends the catch.
void FoodView::raiseSkewer() {
    playEffect("Barbecue skewer tap.mp3");
    Hint_Animation->HideRoundHint();
    isStickMove = true;
    currentSkewer().Stick->stopActions();
    currentSkewer().Stick->run(moveTo(kRiseSeconds, kSkewerRaised));
    if (!catchFood()) schedule(&FoodView::GetFood, 0, kRiseFrames - 1, 0);
    scheduleOnce(&FoodView::StickBack, 0.5f);
}

void FoodView::GetFood() {
    if (catchFood()) unschedule(&FoodView::GetFood);
}

bool FoodView::catchFood() {
    const Skewer& skewer = currentSkewer();
    bool found = false;
    for (std::size_t food = 0; food < kFoods; ++food) {
        if (!isOverSkewer(Float_Food[food]->x())) continue;
        found = true;
        park(Float_Food[food]);  // It comes back with its next round.
        if (skewer.isFull()) continue;
        thread(food);
        // The first two pieces come one to a tap.
        if (skewer.count <= 2) break;
    }
    return found;
}

void FoodView::thread(std::size_t food) {
    Skewer& skewer = currentSkewer();
    const bool isFirstSkewer = Current_Stick == 0;
    Sprite* piece = createSprite(skewer.Stick, fmt::format("usefood {}.png", food + 1), kSkewerTip, 6);
    piece->run(moveTo(1, kSlots[skewer.count++]));
    if (isFirstSkewer) piece->run(sequence(scaleTo(0, 1.3f), delay(0.2f), scaleTo(0.1f, 1)));

    const float percent = 100 * float(skewer.count) / float(kSlots.size());
    Progress_Bar->run(progressTo(isFirstSkewer && skewer.count == 1 ? 0.1f : 1, percent));
    playEffect("Food pick.mp3");
    if (claimVoice(1)) scheduleOnce(&FoodView::RandomVocal, 0.1f);
    if (!skewer.isFull()) return;
    Particle_Layer->ResetParticle(false, {902, 212}, 0.02f);
    disableInput();
}

void FoodView::StickBack() {
    Sprite* stick = currentSkewer().Stick;
    if (!currentSkewer().isFull()) {
        stick->run(moveTo(0.1f, kSkewerRest));
        scheduleOnce(&FoodView::setStickMove, 0.1f);
        return;
    }

    stick->run(sequence(delay(1), moveTo(1, {1300, 218})));
    Particle_Layer->ResetParticle(false, {467, 533}, 0);
    if (Current_Stick + 1 < skewers.size()) {
        scheduleOnce(&FoodView::nextSkewer, 5);
    } else {
        playEffect("HMM YOUR STICKS ARE READY .mp3");
        scheduleOnce(&FoodView::MoveNext, 5);
    }
}

void FoodView::nextSkewer() {
    ++Current_Stick;
    isStickMove = false;
    Progress_Bar->setPercentage(0);
    bringSkewer();
    Hint_Animation->RoundHint(kTapRing, 1.5f);
    scheduleOnce(&FoodView::TouchOn, 3);
    playEffect("pop up open.mp3");
}

}  // namespace pomvale

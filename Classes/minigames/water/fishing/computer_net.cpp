#include "minigames/water/fishing/fish_view.h"

namespace pomvale {
namespace {

constexpr float kTilt = 20;
constexpr Vec2 kReach{-100, 280};  ///< From a fish to the rod whose net is over it.
constexpr Vec2 kDropPoint{6, 360};
constexpr Vec2 kRodRest{156, 360};
constexpr std::array kFallingBehind{"Oppsss.mp3", "Hey Let's be Faster.mp3"};

}  // namespace

/// The computer goes only for a fish whose mouth opens while it is idle.
void FishView::doCPUAction(Fish& target) {
    if (isCPUWorking) return;
    cpuTarget = &target;
    isCPUWorking = true;
    scheduleOnce(&FishView::setIsCPUWorking, 1.4f);
    background->stopActions();

    computer.rod->stopActions();
    tilt(computer, kTilt);
    computer.rod->run(sequence(moveTo(0.5f, target.sprite->windowPosition() + kReach),
                               call(this, &FishView::fishAddToRoadCPU), delay(0.2f), moveTo(0.5f, kDropPoint),
                               call(this, &FishView::fishAddToNetCPU), delay(0.2f), moveTo(0.3f, kRodRest)));
}

/// The mouth may have shut, or the child have been quicker.
void FishView::fishAddToRoadCPU() {
    if (cpuTarget->mouthOpen) take(computer, *cpuTarget);
}

void FishView::fishAddToNetCPU() {
    if (!computer.held) return;
    userStreak = 0;
    land(computer, player);

    const bool leads = computer.catches > player.catches;
    if (computer.catches == 1) say("Hurry Up.mp3");
    else if (computer.catches == 3 && leads) say(randomItem(kFallingBehind));
    else if (computer.catches == 5 && leads) say("We need to win this.mp3");
}

}  // namespace pomvale

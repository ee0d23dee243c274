#include <utility>

#include "minigames/kitchen/grill/food_view.h"

namespace pomvale {

using namespace grill_layout;

/// A shaker can be picked once the first place is ready for it.
void FoodView::pickTool() {
    if (isOn(Brush, touchPoint)) return pickBrush();
    for (const Seasoning seasoning : {kSalt, kPepper}) {
        if (!isOn(tools[seasoning].icon, touchPoint) || !places[0].has(seasoning - 1)) continue;
        TapButtonSound();
        Selected_Tool = seasoning;
        return;
    }
}

void FoodView::beginDrag() {
    settingPanel->HideUI();
    if (!std::exchange(isToolSound, true)) playEffect("Tap button.mp3");
}

void FoodView::land(Seasoning seasoning, std::size_t place) {
    places[place].state[seasoning] = Progress::Landed;
    places[place].label[seasoning]->stopActions();
    places[place].label[seasoning]->setScale(0);
}

/// Brings up a label a second from now, unless a quick child has already done what it asks for.
void FoodView::askFor(Seasoning seasoning, std::size_t place) {
    if (places[place].has(seasoning)) return;
    places[place].label[seasoning]->run(forever(sequence(delay(1), pulse(0.5f, 1.2f))));
}

/// The sound of the labels that have just been asked for.
void FoodView::popLabels() { run(soundAfter(1, "pop up open.mp3", 0.39f)); }

void FoodView::startToolEffect(Seasoning seasoning) {
    tools[seasoning].particles->restart();
    // The oil's sound loops, and could never be stopped once its id was lost.
    stopEffect(Particle_Sound_ID);
    Particle_Sound_ID = seasoning == kOil ? loopEffect("oil spread.mp3") : playEffect("salt & black paper shake.mp3");
    scheduleOnce(&FoodView::StopPartical, 0.8f);
}

void FoodView::StopPartical() {
    stopEffect(Particle_Sound_ID);
    for (const SeasoningTool& tool : tools) tool.particles->stop();
}

void FoodView::showBackButtonAfter(float seconds) { rescheduleOnce(&FoodView::ShowsettingPanel, seconds); }

/// A tool has been let go to no effect, and is on its way home.
void FoodView::pauseForReturn() {
    settingPanel->ShowUI();
    disableInput();
    scheduleOnce(&FoodView::TouchOn, 1);
}

}  // namespace pomvale

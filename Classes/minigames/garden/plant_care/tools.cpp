/*
 * Moves the tools between the side panel and the finger. Each tool has two sprites: a button on
 * the panel and a larger one in use, and picking up or putting back swaps one for the other.
 * pickTool hides the button, places the tool and rings its targets. releaseTool clears the rings
 * and sends the tool home, where the button shows again.
 */
#include "minigames/garden/plant_care/marks.h"
#include "minigames/garden/plant_care/plant_care_view.h"

namespace pomvale {
namespace {

using namespace plant_marks;

struct Instruction {
    const char* voice;
    float seconds;
};

// Indexed by Tool, like kGrips, so the order has to match the enum.
constexpr std::array kInstructions{
    Instruction{"Spray some water.mp3", 1.95f},
    Instruction{"remove the insects.mp3", 2.4f},
    Instruction{"cut the unwanted leaves.mp3", 3.2f},
};

/// From the finger to the middle of each tool, in shares of the tool's size.
constexpr std::array<Vec2, 3> kGrips{{{0, 0.5f}, {-0.5f, 0}, {-0.5f, 0.5f}}};

}  // namespace

void PlantCareView::pickTool() {
    for (const Tool tool : {kSpray, kTongs, kScissors}) {
        // A tool whose task is done can't be picked up again.
        if (toolDone[tool] || !isOn(panelTools[tool], touchPoint)) continue;
        takeInHand(tool);
        holdAt(tool, touchPoint);
        // Spoken about every second time, and not over a voice that is already playing.
        if (!isVocal && randomBelow(2) == 0) playGuardedVoice(kInstructions[tool].voice, kInstructions[tool].seconds);
        return ringTargets(tool);
    }
}

void PlantCareView::takeInHand(Tool tool) {
    currentTool = tool;
    TapButtonSound();
    panelTools[tool]->hide();
}

void PlantCareView::holdAt(Tool tool, Vec2 finger) {
    const Size size = useTools[tool]->size();
    // With tongs 200 wide, the share of -0.5 puts their middle 100 to the left of the finger.
    const Vec2 middle = finger + Vec2{kGrips[tool].x * size.width, kGrips[tool].y * size.height};
    useTools[tool]->setPosition(middle);
    // The arm is anchored at its top right corner, so half its size is added to bring its centre
    // onto the middle of the tongs.
    if (tool == kTongs) tongsArm->setPosition(middle + tongsArm->size().centre());
}

/// Only a task that has not been begun is pointed out.
void PlantCareView::ringTargets(Tool tool) {
    // The rings are shared by the tools. There are as many as insects, the largest group, so spots
    // and leaves leave some unused.
    const auto ring = [this](const auto& targets, Vec2 offset) {
        if (!areAll(targets, kUntouched)) return;
        for (std::size_t i = 0; i < targets.size(); ++i) hints[i]->RoundHint(targets[i]->position() + offset, 0.1f);
    };
    if (tool == kSpray) ring(drySpots, {});
    else if (tool == kTongs) ring(insects, {0, 20});
    else ring(dryLeaves, {});
}

void PlantCareView::hideRings() {
    for (HintAnimation* hint : hints) hint->HideRoundHint();
}

void PlantCareView::releaseTool(Tool tool) {
    hideRings();
    // Dragging raises these two to 5, so they go back to the height they were built with.
    useTools[kSpray]->setZ(3);
    useTools[kScissors]->setZ(3);
    if (tool == kTongs) lowerJar();
    // Let go over the panel, the tool is swapped at once. Anywhere else it first flies home.
    if (!meet(useTools[tool], toolPanel)) return returnTool(tool);

    Touch_Method(0.05f);
    flyToButton(tool, 0);
}

void PlantCareView::returnTool(Tool tool) {
    Touch_Method(0.4f);
    flyToButton(tool, 0.3f);
    currentTool.reset();
    settingPanel->ShowUI();
}

/// On arrival the button takes the tool's place.
void PlantCareView::flyToButton(Tool tool, float seconds) {
    const auto flight = [seconds](Vec2 home) { return sequence(flyBack(home, seconds), place(kParked)); };
    Sprite* button = panelTools[tool];
    useTools[tool]->run(flight(button->position()));
    if (tool == kTongs) tongsArm->run(flight(button->position() + tongsArm->size().centre()));
    // Waits as long as the flight, so the button appears when the tool is parked.
    button->run(sequence(delay(seconds), showSelf()));
}

}  // namespace pomvale

/*
 * Leads the garden from one step to the next. setNewTool moves toolInUse on and offers that tool,
 * takeTool makes it the selected one, and endStep clears the selection and schedules setNewTool
 * again. The tool sounds share one flag and one timer, so that they do not overlap.
 */
#include <utility>

#include "minigames/garden/planting/garden_view.h"

namespace pomvale {
namespace {

using namespace garden_layout;

constexpr std::array kPraise{"Nice.mp3",         "Beautiful.mp3",  "Excellent.mp3",
                             "That's Great.mp3", "Super cool.mp3", "Wonderful.mp3"};

}  // namespace

void GardenView::checkViewStart() { scheduleOnce(&GardenView::setNewTool, 2); }

void GardenView::setNewTool() {
    // If the hand is still moving, this tries again without delay. toolInUse must not change
    // before that, or each try would skip a step.
    if (hand->hasActions()) return scheduleOnce(&GardenView::setNewTool, 0);
    // The steps follow the order of Tool's values, so reordering those reorders the game.
    toolInUse = Tool(int(toolInUse) + 1);
    stepDone = false;
    logDebug("ToolInUse == {}", int(toolInUse));

    if (toolInUse == Tool::Rake) offer(rake, kRake);
    else if (toolInUse == Tool::Shovel) offer(shovel, kShovel);
    else if (toolInUse == Tool::Seeds) startSowing();
    else offer(waterPot, kWaterPot);
}

void GardenView::offer(Sprite* tool, const ToolSpot& spot) {
    hand->run(moveTo(0.5f, kHandRest));
    say(spot.voice);
    tool->run(moveBy(0.5f, {-spot.slide, 0}));
    tool->run(beckon(0.3f, 0.9f));
    playEffect("Tool Entry & Exit 2.mp3");
}

/// The hand that offered the step's tool withdraws.
void GardenView::takeTool() {
    TapButtonSound();
    hand->stopActions();
    hand->run(moveTo(0.5f, kHandAway));
    selectedTool = toolInUse;
}

void GardenView::endStep(float secondsToNext) {
    stepDone = true;
    selectedTool = Tool::None;
    scheduleOnce(&GardenView::setNewTool, secondsToNext);
}

void GardenView::randAppreciation() { say(randomItem(kPraise)); }

/// Returns false if a tool's sound is playing already. The sound is cut off after `seconds`.
bool GardenView::playToolSound(std::string_view effect, float seconds) {
    // The flag is set and its old value read in one go; a refused call leaves the running sound
    // and its timer alone.
    if (std::exchange(isSfx, true)) return false;
    sfxId = playEffect(effect);
    scheduleOnce(&GardenView::setIsSFX, seconds);
    return true;
}

void GardenView::setIsSFX() {
    stopEffect(sfxId);
    isSfx = false;
}

}  // namespace pomvale

/*
 * Sets up the search game and carries it from a randomly laid table to a win or to time running
 * out. The constructor builds the scene with input off and the controls below the window;
 * checkViewStart slides them up and starts the prompts, and startingvocal starts the clock. Timer
 * ends the game when the stopwatch has run out, and LevelComplete ends it when all the slots are
 * filled. Both endings silence the prompts first.
 */
#include "minigames/puzzles/search/finding_stuff_view.h"

#include <algorithm>

namespace pomvale {
namespace {

using namespace search_layout;

// Where the controls slide up to.
constexpr Vec2 kPanelPlace{524, 96};
constexpr Vec2 kSearchButtonPlace{945, 95};
constexpr Vec2 kStopwatchPlace{90, 115};

}  // namespace

FindingStuffView::FindingStuffView() : MiniGame(kSearchGame, "Finding Stuff View") {
    globals.Winner = false;  // Another game may have left it set, and it blocks every touch.
    addSettingPanel();
    particles = addBursts(1000);
    showHint();
    disableInput();

    buildTable();
    buildMarker();
    buildSearchButton();
    // Starts straight below its final place, as the panel and the stopwatch do, so the slide is
    // purely upwards.
    searchButton->setPosition(kSearchButtonPlace - Vec2{0, 196});
    buildPanel();
    crossSprite = addTransparent(this, "FV_wrongObj.png", {}, 50);
    stopwatch = addChild(create<SearchStopwatch>(), 50);
    stopwatch->setPosition(kStopwatchPlace - Vec2{0, 250});
    listenForTouches();
}

void FindingStuffView::buildTable() {
    playLayer = addChild(create<Layer>());
    // The layer is shifted, so the places and tapAreas set below are in its coordinates and not in
    // those of the window. A touch has to be converted before it is compared with them.
    playLayer->setX(-200);
    createSprite(playLayer, "HS_bg.png", {325, 384});
    lampSprite = createSprite(playLayer, "HS_lamp1.png", {1080, 581});

    // Drawn once for the whole table, so all objects come from the same layout.
    const int layoutNumber = randomBelow(kLayoutCount);
    for (int object = 0; object < kObjectCount; ++object) {
        const Vec2 place = placeOf(object, layoutNumber);
        // In this one layout, object 6 is drawn above the others.
        const bool liesOnTop = layoutNumber == 1 && object == 6;
        sceneObjects[object] =
            createSprite(playLayer, fmt::format("HS_ObjectShadow{}.png", object + 1), place, liesOnTop ? 2 : 1);
        const Size size = sceneObjects[object]->size();
        tapAreas[object] = Rect::around(place, {size.width / 2, size.height / 2});
    }
}

void FindingStuffView::buildPanel() {
    panelSprite = createSprite(this, "HS_Panel.png", {kPanelPlace.x, -196}, 40);
    // The numbers differ, so no object is asked for twice.
    targetNumbers = drawDifferent<kTargetCount>(kObjectCount);
    for (int i = 0; i < kTargetCount; ++i) {
        // Slots are 117 apart: slot 0 is at x = 200 and slot 2 at 434.
        const Vec2 place{200 + 117 * float(i), 90};
        const int picture = targetNumbers[i] + 1;
        Slot& slot = slots[i];
        // Its opacity tells whether the slot is still open: LevelComplete counts the slot as
        // filled once it is 0.
        slot.wanted = createSprite(panelSprite, fmt::format("HS_PanelObject{}.png", picture), place);
        slot.wanted->setScale(kSlotScale);
        slot.found = addHidden(panelSprite, fmt::format("HS_Object{}.png", picture), place, 1);
        slot.found->setScale(kSlotScale);
        // The sparkle and the tick are children of the found picture, so they cannot be seen until
        // it is shown.
        slot.sparkle = addStoppedParticles(slot.found, "White_Star.plist", {100, 50}, 10);
        slot.tick = addTransparent(slot.found, "FindV_Correct.png", {50, 20});
    }
}

void FindingStuffView::checkViewStart() {
    restartIdleVoice();
    scheduleOnce(&FindingStuffView::startingvocal, 2);
    schedule(&FindingStuffView::randomEffects, 2, 10000, 3);
    // The three controls share the same wait and travel time, so they arrive together after one
    // second.
    panelSprite->run(
        sequence(delay(0.5f), spawn(moveTo(0.5f, kPanelPlace), CCSoundAction("Tool Entry & Exit 1.mp3", 0.5f))));
    searchButton->run(sequence(delay(0.5f), moveTo(0.5f, kSearchButtonPlace)));
    stopwatch->run(sequence(delay(0.5f), moveTo(0.5f, kStopwatchPlace)));
}

void FindingStuffView::startingvocal() {
    // The clock's rate comes from the stopwatch's own constant, so one call of Timer is one tick.
    schedule(&FindingStuffView::Timer, 1.0f / SearchStopwatch::kTicksPerSecond);
    scheduleOnce(&GameLayer::TouchEnable, 2);
}

void FindingStuffView::Timer() {
    // The check comes before the tick, so the end is handled on the call after the one that used
    // up the time.
    if (!stopwatch->hasRunOut()) return stopwatch->tick();
    stopwatch->showTimeUp();
    // The clock has to be unscheduled here, or the next call would bring up the result again.
    stopClock();
    stopPrompting();
    showTryAgain();
}

/// Also ends the ticking, which would otherwise last its ten seconds even if wrong taps have used them up.
void FindingStuffView::stopClock() {
    unschedule(&FindingStuffView::Timer);
    stopwatch->silence();
}

void FindingStuffView::randomEffects() { randomItem(sceneObjects)->run(pulse(0.2f, 0.9f)); }

// Can be called after any find, as it does nothing while a slot is still open.
void FindingStuffView::LevelComplete() {
    if (!std::ranges::all_of(slots, [](const Slot& slot) { return slot.wanted->opacity() == 0; })) return;
    particles->ResetParticle(true, {}, 0.2f);
    stopPrompting();
    searchRing->stopActions();
    playEffect("FV_WOW YOU FOUND ALL THE OBJECTS BRAVO.mp3");
    // Blocks touches during the second before the win is shown.
    globals.Winner = true;
    scheduleOnce(&FindingStuffView::Congo, 1);
}

void FindingStuffView::Congo() { showWin(); }

// Stops both the idle voice and the random pulsing of objects, so that neither runs on into the
// result.
void FindingStuffView::stopPrompting() {
    unschedule(&FindingStuffView::Idel_Sound);
    unschedule(&FindingStuffView::randomEffects);
}

}  // namespace pomvale

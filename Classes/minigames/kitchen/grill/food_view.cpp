/*
 * Runs the opening of the game and routes the touches of both stages. A press may pick a tool, a
 * move drags whatever Selected_Tool names, and a release either raises the skewer or hands the
 * tool to its own release code. Timers that start in checkViewStart() open the play, and nothing
 * is picked, caught or dropped before setViewStart() has run.
 */
#include "minigames/kitchen/grill/food_view.h"

#include <utility>

namespace pomvale {
namespace {

using namespace grill_layout;

constexpr std::array kPraise{"Excellent.mp3", "Great.mp3", "So tasty.mp3", "Wow.mp3"};

}  // namespace

FoodView::FoodView() : MiniGame(kGrillGame, "FoodView") {
    hidePromotion();
    Particle_Layer = addBursts(1000);
    addSettingPanel();
    Hint_Animation = addPointers(100);
    playEffect("pop up open.mp3");
    showHint();

    buildBackgrounds();
    buildTable();
    buildGrill();
    buildTools();
    buildPlaces();
    buildSkewers();
    buildFlyingFood();

    enableBackKeyAfter(1);
    listenForTouches();
    disableInput();
    setScaleX(kSqueeze);
}

void FoodView::checkViewStart() {
    // Keeps taps from raising the skewer until setViewStart() clears it 2 seconds later.
    isStickMove = true;
    scheduleOnce(&FoodView::setViewStart, 2);
    scheduleOnce(&FoodView::StartingVocal, 2);
    bringSkewer();
    startFlights();
}

void FoodView::setViewStart() {
    isStickMove = false;
    enableInput();
    globals.isViewStart = true;
    isPlayStarted = true;
}

// Runs 2 seconds after the start; the spoken request follows at 3.2 seconds and TouchOn() at 5.4.
void FoodView::StartingVocal() {
    scheduleOnce(&FoodView::StartingVocal1, 1.2f);
    Hint_Animation->RoundHint(kTapRing, 0.8f);
}

void FoodView::StartingVocal1() {
    playEffect("Pick the food items you want in your kabab.mp3");
    scheduleOnce(&FoodView::TouchOn, 2.2f);
}

bool FoodView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (isPlayStarted && !isLevelDone) pickTool();
    return true;
}

void FoodView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    // The last stroke of the brush clears Selected_Tool, so further moves of the same touch end
    // here.
    if (isLevelDone || !Selected_Tool) return;
    if (Selected_Tool == kOil) dragBrush();
    else dragShaker(*Selected_Tool);
}

void FoodView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    // An earlier game may have left `isViewStart` set.
    if (!globals.isViewStart || !isPlayStarted) return;
    for (const GrillPlace& place : places) place.hideGlow();
    isToolSound = false;
    logTouchPoint();

    // Cleared before the drop is handled, as finishShaking() takes a set Selected_Tool to mean
    // that the finger holds the shaker again.
    const std::optional<Seasoning> held = std::exchange(Selected_Tool, std::nullopt);
    if (!isGrillStage && !isStickMove && isOn(Tap_Area, touchPoint)) raiseSkewer();
    else if (held == kOil) releaseBrush();
    else if (held) dropShaker(*held);
}

void FoodView::RandomVocal() { playOneOf(kPraise); }

}  // namespace pomvale

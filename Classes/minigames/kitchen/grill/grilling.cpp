/*
 * Changes the catching scene into the grill scene, and later plays the timed ending of the level.
 * Each ending step schedules the next: Cook() starts it once the last place is peppered, and the
 * win appears 2.1 + 2.1 + 1.5 = 5.7 seconds later.
 */
#include "minigames/kitchen/grill/food_view.h"

namespace pomvale {

using namespace grill_layout;

void FoodView::MoveNext() {
    isGrillStage = true;
    White_Flash->run(sequence(fadeIn(0.5f), fadeOut(0.5f)));
    // The scenes are swapped when the white flash is at its fullest, which hides the change.
    scheduleOnce(&FoodView::MoveToDecorate, 0.5f);
    playEffect("Now grill it.mp3");
}

void FoodView::MoveToDecorate() {
    // The flights loop forever, so they must be stopped or food would cross the grill scene.
    endFlights();
    showGrill();
    Brush->run(beckon(0.7f));
    askFor(kOil, 0);
    Hand_Hint->run(sequence(delay(0.6f), fadeIn(0.5f)));
    scheduleOnce(&FoodView::TouchOn, 1);
    scheduleOnce(&FoodView::ApplyButterVocal, 1.3f);
    // LevelDone() needs the id to stop this loop.
    Sizzle_Sound_ID = loopEffect("sizzling.mp3");
}

void FoodView::ApplyButterVocal() {
    run(sequence(CCSoundAction("Are you hungry,then let's grill some kababs.mp3", 3.71f), delay(0.5f),
                 CCSoundAction("Apply some dressing on the cabab.mp3", 3.11f)));
}

void FoodView::Cook() {
    playEffect("WOW WAIT FOR SOMETIME .mp3");
    disableInput();
    scheduleOnce(&FoodView::CookDoneVocal, 2.1f);
}

void FoodView::CookDoneVocal() {
    playEffect("YOUR BARBEQUE IS READY IN A WHILE .mp3");
    scheduleOnce(&FoodView::LevelDone, 2.1f);
}

void FoodView::LevelDone() {
    isLevelDone = true;
    stopEffect(Sizzle_Sound_ID);
    settingPanel->HideUI();
    globals.Winner = true;
    Particle_Layer->ResetParticle(true, kWindowCentre, 0.02f);
    scheduleOnce(&FoodView::LevelCompleted, 1.5f);
}

void FoodView::LevelCompleted() {
    playEffect("pop up open.mp3");
    showWin();
}

}  // namespace pomvale

/*
 * Has the skewers oiled one at a time, in the order of kPlaces. The brush makes the current skewer
 * glow when picked, counts strokes while it is dragged over that skewer, and ends the turn at the
 * fiftieth. Brush_Turn is the index that these steps share; when it reaches places.size(), the
 * brush can still be picked but no longer follows the finger.
 */
#include "minigames/kitchen/grill/food_view.h"

namespace pomvale {
namespace {

using namespace grill_layout;

/// A stroke is any move of the finger while the brush is on the skewer, however short.
constexpr int kStrokesNeeded = 50;

}  // namespace

void FoodView::pickBrush() {
    TapButtonSound();
    Selected_Tool = kOil;
    Brush->stopActions();
    if (Brush_Turn == places.size()) return;

    Sprite* glow = places[Brush_Turn].Color_Lookup;
    glow->stopActions();
    glow->show();
    glow->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
}

void FoodView::dragBrush() {
    if (Brush_Turn == places.size()) return;
    Brush->setPosition(touchPoint + Vec2{-50, 30});
    beginDrag();
    // The brush's own position counts here, which is 50 left of the finger and 30 above it.
    if (isOn(skewers[kPlaces[Brush_Turn].skewer].Stick, Brush->position())) stroke();
}

void FoodView::releaseBrush() {
    Brush->run(moveTo(1, kBrushHome));
    pauseForReturn();
}

void FoodView::stroke() {
    const std::size_t place = Brush_Turn;
    places[place].hideGlow();
    if (!isSfx) skewers[kPlaces[place].skewer].Stick_Steam->restart();
    playGuardedEffect("Butter spread.mp3", 0.65f);
    if (++places[place].Brush_Count < kStrokesNeeded) return;

    // The turn passes on before OilDone() runs, which is why that method looks back at Brush_Turn
    // - 1.
    ++Brush_Turn;
    Selected_Tool.reset();
    pauseInput(2.1f);
    land(kOil, place);
    scheduleOnce("smokePartical", 0.6f, [this] { startToolEffect(kOil); });
    scheduleOnce(&FoodView::OilDone, 0.1f);
    Particle_Layer->ResetParticle(false, kPlaces[place].burst, 0.1f);
    showBackButtonAfter(0.1f);
}

void FoodView::OilDone() {
    const std::size_t place = Brush_Turn - 1;
    RandomVocal();
    Brush->run(moveTo(1, kBrushHome));
    places[place].state[kOil] = Progress::Finished;
    askFor(kSalt, place);
    // After the first turn Brush_Turn is 1, so place 0 asks for salt while place 1 asks for oil.
    if (Brush_Turn < places.size()) askFor(kOil, Brush_Turn);
    popLabels();
    if (place == 0) playEffect("LET'S PUT SOME SALT .mp3");
    scheduleOnce(&FoodView::TouchOn, 1);
}

}  // namespace pomvale

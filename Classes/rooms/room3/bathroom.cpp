/*
 * Adds to RoomHub a shower and a lantern to switch, and water that depends on the pipes chore.
 */
#include "rooms/room3/bathroom.h"

#include "rooms/room3/layout.h"

namespace pomvale {

using namespace bathroom;

MainView3::MainView3() : RoomHub(kLayout) {
    object(kDuck)->setRotation(-20);
    object(kDuck)->setScale(0.7f);
    showWater();
}

void MainView3::update(float seconds) {
    showWater();
    RoomHub::update(seconds);
}

// The flag is true while the chore waits, so the clean water appears once it turns false; update
// repeats this to catch the change.
void MainView3::showWater() { object(kCleanWater)->setVisible(!globals.DirectViewOpen[kPipesChore]); }

bool MainView3::onTap() {
    return tapSwitch(kShower, "MainView3_Object8.png", "MainView3_Object81.png") ||
           tapSwitch(kLantern, "MainView3_Object7.png", "MainView3_Object71.png") || tapPinkButton() || tapHeroine() ||
           tapRequest() || tapChore();
}

}  // namespace pomvale

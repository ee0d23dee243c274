/*
 * Adds a ferris wheel, a lamp and the traces of two chores to RoomHub. update reads the chore
 * flags afresh each time, so a finished chore clears the dirt or mends the wheel without the room
 * being rebuilt.
 */
#include "rooms/room2/living_room.h"

#include "rooms/room2/layout.h"

namespace pomvale {

using namespace living_room;

namespace {

bool isWheelBroken() { return globals.DirectViewOpen[kMusicBoxChore]; }

}  // namespace

// The wheel is mounted on an object that the RoomHub base has already built from kLayout.
MainView2::MainView2() : RoomHub(kLayout), wheel(FerrisWheel::mount(object(kWheelStand), isWheelBroken())) {
    showDirt();
}

void MainView2::update(float seconds) {
    wheel->settleSeats(isWheelBroken());
    showDirt();
    object(kBanister)->setZ(kBeforeTheBanister.contains(char_dummy->position()) ? 1 : 6);
    RoomHub::update(seconds);
}

void MainView2::showDirt() { object(kDirt)->setVisible(globals.DirectViewOpen[kFloorChore]); }

bool MainView2::onTap() {
    return tapPinkButton() || tapWheel() || tapRequest() ||
           tapSwitch(kLamp, "MainView2_Lamp2.png", "MainView2_Lamp1.png") || tapChore() || tapHeroine();
}

bool MainView2::tapWheel() {
    // A broken wheel leaves the tap unclaimed, so tapChore, later in onTap, can still take it.
    if (isWheelBroken() || !tapObject(kWheelStand)) return false;
    wheel->start();
    return true;
}

}  // namespace pomvale

/*
 * Brings the heroine into a room and takes her out through a door. Arriving by a door, she runs
 * in, and Entry_Sound starts the updates once the run is over; otherwise she stands at her saved
 * place or the entry spot at once. Leaving goes from leaveThrough to Replace_Room, which records
 * the room just left so that the next one can find the matching door.
 */
#include <algorithm>

#include "overlays/loading_screen.h"
#include "rooms/hub/room_hub.h"

namespace pomvale {

void RoomHub::enter() {
    if (const Door* door = entryDoor()) {
        prepareRun(door->in);
        // runIn starts the run and returns its length; the extra 0.05 seconds let the last move
        // finish before she stands.
        scheduleOnce(&RoomHub::Entry_Sound, char_dummy->runIn(door->in) + 0.05f);
        return;
    }

    const bool returns = globals.FromLevelScreen == kFromMiniGame;
    if (returns && Heroine::hasSavedPlace()) char_dummy->restorePlace();
    else char_dummy->setPosition(layout.entrySpot);
    char_dummy->stand();
    scheduleUpdate();
    if (returns && !layout.requests.empty()) collectStars();
}

/// Null unless she comes through one.
const Door* RoomHub::entryDoor() const {
    if (globals.FromLevelScreen == kFromMenu || globals.FromLevelScreen == kFromMiniGame) return nullptr;
    // A single door is taken without comparing LastView. With more, one must lead to the room she
    // left, or she starts at the entry spot.
    if (layout.doors.size() == 1) return &layout.doors.front();
    const auto door = std::ranges::find(layout.doors, globals.LastView, &Door::leadsTo);
    return door == layout.doors.end() ? nullptr : &*door;
}

void RoomHub::prepareRun(const DoorRun& path) {
    isTap = true;
    if (path.scrollX) scroll_layer->setX(*path.scrollX);
    if (path.wallZ) object(layout.wallPiece.value())->setZ(*path.wallZ);
}

void RoomHub::Entry_Sound() {
    char_dummy->stopStepSound();
    Reset_Tap();
    char_dummy->stand();
    scheduleUpdate();
}

void RoomHub::tryDoors() {
    // She may arrive with her head at a door's arrow; a look around must not send her off again.
    if (!hasBeenLed) return;
    const auto hint = std::ranges::find_if(hint_door, [this](DoorHint* door) { return door->admits(*char_dummy); });
    if (hint != hint_door.end()) leaveThrough((*hint)->door);
}

void RoomHub::leaveThrough(const Door& door) {
    whichDoor = &door;
    globals.FromLevelScreen = kThroughDoor;
    unscheduleUpdate();
    prepareRun(door.out);
    scheduleOnce(&RoomHub::Replace_Room, char_dummy->runOut(door.out));
}

void RoomHub::Replace_Room() {
    char_dummy->stopStepSound();
    globals.LastView = layout.number;
    globals.Current_View = whichDoor->leadsTo;
    openScene(createScene<LoadingScreen>, kAtOnce);
}

}  // namespace pomvale

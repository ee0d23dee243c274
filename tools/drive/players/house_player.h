#pragma once

#include "drive/players.h"

/// Gets about the house. Each step first waits for a room that takes touches. Those that lead out of the house return
/// as soon as they have tapped; the caller waits for the scene that it expects.
namespace pomvale::house_player {

/// Waits until a room is on stage and the heroine has come in. Returns the room's number.
int waitForRoom(Driver& driver);
/// Her handle, whose position is in the room's space.
const Node& heroine(const Driver& driver);
/// Where a point of the room is in the window now.
Vec2 onScreen(const Driver& driver, Vec2 roomPoint);

/// Leads the heroine to a point of this room, and leaves the finger down.
void leadTo(Driver& driver, Vec2 spot);
/// The same, and lets go.
void walkTo(Driver& driver, Vec2 spot);
/// Points the finger at a spot of this room for that long, wherever she may then go, and leaves it down.
void pointAt(Driver& driver, Vec2 spot, float seconds);
/// Lets go of her at the door to a neighbouring room, so that she starts to run.
void dropAtDoor(Driver& driver, int nextRoom);
/// Through as many doors as it takes.
void goToRoom(Driver& driver, int room);

// These go to the right room first.

/// Taps the bubble of the visitor who has that request.
void openRequest(Driver& driver, int slot);
/// Taps the button of one of the chores 1 to 6.
void openChore(Driver& driver, int chore);
/// Does chore 7.
void throwTrash(Driver& driver);
/// Drags one of the pieces 1 to 4 into the bin, and waits out the pause.
void throwPiece(Driver& driver, int piece);

int pinkButtonCount(int room);
/// Opens the star exchange by one of a room's pink buttons, counted from 1.
void pressPinkButton(Driver& driver, int room, int button);

void openDressUp(Driver& driver);
/// Taps the bubble by the bed, and waits for its dialog.
void askForNewDay(Driver& driver);
/// Also says yes.
void startNewDay(Driver& driver);

}  // namespace pomvale::house_player

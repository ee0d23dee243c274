#pragma once

#include "drive/players.h"

/// Finds its way between the splash, the home screen and the rooms, and spends stars. Each step returns when the next
/// one can start.
namespace pomvale::home_player {

/// From the splash.
void openHomeScreen(Driver& driver);
/// Waits until the home screen has made its entrance and takes touches.
void waitForHomeScreen(Driver& driver);
/// From the home screen to room 1.
void pressPlay(Driver& driver);
/// From the splash to room 1.
void enterHouse(Driver& driver);

// These start in a room.

void openLevelOverlay(Driver& driver);
void goToRoom(Driver& driver, int room);
void goHome(Driver& driver);
/// Ends in room 1.
void startNewDay(Driver& driver);
void openStarExchange(Driver& driver);
/// Opens the star exchange, buys the room's decoration and closes it again.
void buy(Driver& driver, int item);

// These need the star exchange open.

/// Taps the price of a decoration of the page that shows, and waits for the dialog, if one opens.
void choose(Driver& driver, int item);
void closeStarExchange(Driver& driver);

}  // namespace pomvale::home_player

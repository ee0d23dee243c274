#pragma once

#include "drive/players.h"

/// Each step returns when the scene takes taps again. Categories and items count from 1.
namespace pomvale::dressup_player {

/// Waits out the greeting.
void waitForWardrobe(Driver& driver);
/// Opens the category, or closes it if it is open.
void pressCategory(Driver& driver, int category);

const Node& thumbnail(const Driver& driver, int category, int item);
void tapItem(Driver& driver, int category, int item);
void dragItemToGirl(Driver& driver, int category, int item);
void throwDice(Driver& driver);

// These need a driver that draws.
void takePhoto(Driver& driver);
void savePhoto(Driver& driver);
void closePhoto(Driver& driver);

/// Throws the dice, changes an item of each category, and waits for the celebration. With a driver that draws, it then
/// takes a photo and saves it. It stays in the scene.
void play(Driver& driver);

}  // namespace pomvale::dressup_player

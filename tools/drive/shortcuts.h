#pragma once

#include "drive/driver.h"

// Ways to get somewhere without playing there. These alone reach past the finger; players never use them.

namespace pomvale {

/// At once, as from the home screen.
void jumpToRoom(Driver& driver, int room);
/// Through the ring transition, as from the game's own room. Returns when the transition is over.
void jumpToGame(Driver& driver, int gameId);
/// Any scene, by the name of its layer's class.
void jumpToScene(Driver& driver, std::string_view name);

/// The room from which a game is opened.
int roomOfGame(int gameId);

// Changes to the day plan.
void planChore(int chore);
void planRequest(int slot);

}  // namespace pomvale

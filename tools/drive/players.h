#pragma once

#include "drive/driver.h"

namespace pomvale {

// A player may read the scene to aim, but acts only through the finger and the back key.

/// Has the running mini-game's player close the hint and play until the result shows, or to the end of play.
void play(Driver& driver);
bool hasPlayer(const std::string& sceneName);

/// Waits for the start hint and presses OK.
void closeHint(Driver& driver);
void waitForResult(Driver& driver, float limit = 30);
/// Presses the result's home button and waits for the room.
void goHomeFromResult(Driver& driver);

/// Waits until the node has stood still in the window for a moment.
void waitUntilAtRest(Driver& driver, const Node& node, float limit = 30);

/// What most games play when something is taken.
constexpr const char* kPickSound = "tap button.mp3";

/// Presses on a thing at rest, again and again until it answers with `sound`. The finger then stays down.
void pickUp(Driver& driver, const Node& thing, std::string_view sound = kPickSound);
/// Picks a thing up, takes the finger to `target` and lets go.
void carryTo(Driver& driver, const Node& thing, Vec2 target, float seconds);

}  // namespace pomvale

#pragma once

#include "drive/players.h"

namespace pomvale::toilet_player {

// Each tool is two sprites with one picture.
const Node& inTray(const Driver& driver, std::string_view picture);
const Node& inHand(const Driver& driver, std::string_view picture);
/// Waits for a tool of the tray and takes it. The finger stays down.
void take(Driver& driver, std::string_view picture);

// The steps, in order. Each waits for its turn, and returns with the finger lifted as soon as the step is done.
void seatCup(Driver& driver);
void pump(Driver& driver);
void sprayGerms(Driver& driver);
void brush(Driver& driver);
void flush(Driver& driver);

void play(Driver& driver);

}  // namespace pomvale::toilet_player

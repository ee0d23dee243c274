#pragma once

namespace pomvale {

/// Chores 1 to 6 are mini-games. The last is done in room 5 itself, and only the home screen deals it.
constexpr int kMiniGameChores = 6;
constexpr int kAllChores = 7;

/// Draws the day's three chores (from 1 to `lastChore`), its four visitors and their requests into the globals.
/// Chore 7 and requests that are still open carry over from the day before.
void drawDayPlan(int lastChore);

/// Whether a visitor asks for the request in that slot today. One that has been carried over may have nobody to ask.
bool isRequestOffered(int slot);

}  // namespace pomvale

/*
 * Plays out the reward for a won game. collectStars() shows the balance as it was before the win,
 * and a second later Thank_you() sends the stars from the heroine to the panel and schedules the
 * counter's update.
 */
#include <utility>

#include "core/store_keys.h"
#include "rooms/hub/room_hub.h"

namespace pomvale {

/// The result has stored the stars of the win already. The counter waits for their flight.
void RoomHub::collectStars() {
    // Clears the flag as it reads it, so that a win is celebrated once.
    if (!std::exchange(globals.isWin, false)) return;
    globals.CountStar = store().getInt(keys::kStars);
    // With 12 stars stored and 3 of them just won, the panel shows 9.
    setting_panel->showBalance(globals.CountStar - globals.Globle_Star);
    scheduleOnce(&RoomHub::Thank_you, 1);
}

void RoomHub::Thank_you() {
    star_action(globals.Globle_Star);
    if (const VisitorKind* kind = visitorKindOf(layout.number)) playEffect(kind->thanks);
}

void RoomHub::star_action(int count) {
    for (int number = 1; number <= count; ++number) {
        Sprite* star_sprite = createSprite(this, "Congratulations_star.png", fromWindow(char_dummy->windowPosition()));
        star_sprite->setScale(0);
        // Star 3 sets off after 0.6 seconds and arrives at 1.1.
        star_sprite->run(sequence(delay(0.2f * float(number)),
                                  spawn(moveTo(0.5f, setting_panel->starPosition()), scaleTo(0.5f, 1))));
    }
    scheduleOnce(&RoomHub::lbl_change, 0.6f);
}

void RoomHub::lbl_change() {
    logDebug("Star View iss = {}", globals.CountStar);
    setting_panel->setStarValue();
}

}  // namespace pomvale

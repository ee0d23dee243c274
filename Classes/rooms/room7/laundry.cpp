/*
 * Hands the laundry's layout to RoomHub and tries taps in order.
 */
#include "rooms/room7/laundry.h"

#include "rooms/room7/layout.h"

namespace pomvale {

MainView7::MainView7() : RoomHub(laundry::kLayout) {}

bool MainView7::onTap() { return tapPinkButton() || tapRequest() || tapHeroine(); }

}  // namespace pomvale

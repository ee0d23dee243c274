#pragma once

#include "rooms/hub/room_hub.h"

namespace pomvale {

/// The laundry. It has no toys and no chore.
class MainView7 : public RoomHub {
public:
    MainView7();

private:
    bool onTap() override;
};

}  // namespace pomvale

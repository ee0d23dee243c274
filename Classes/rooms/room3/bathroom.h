#pragma once

#include "rooms/hub/room_hub.h"

namespace pomvale {

/// The bathroom, with a shower and a lantern to switch.
class MainView3 : public RoomHub {
public:
    MainView3();

private:
    void update(float seconds) override;
    void showWater();
    bool onTap() override;
};

}  // namespace pomvale

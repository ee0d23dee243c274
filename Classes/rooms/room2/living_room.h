#pragma once

#include "rooms/hub/room_hub.h"
#include "rooms/room2/ferris_wheel.h"

namespace pomvale {

/// The living room, with the stairs and four doors.
class MainView2 : public RoomHub {
public:
    MainView2();

private:
    void update(float seconds) override;
    void showDirt();
    bool onTap() override;
    bool tapWheel();

    FerrisWheel* wheel;
};

}  // namespace pomvale

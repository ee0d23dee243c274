#pragma once

#include "rooms/hub/room_hub.h"

namespace pomvale {

/// The garden, with a flower bed and a pond.
class MainView6 : public RoomHub {
public:
    MainView6();

    void Update_Item(int item) override;

private:
    void update(float seconds) override;
    void showFlowers();
    /// Both shifts are to the left.
    void turnPondIntoPool(float liliesShift, float waterShift);
    bool onTap() override;
    bool tapDuck();
};

}  // namespace pomvale

#pragma once

#include "engine/dot_node.h"
#include "rooms/hub/room_hub.h"

namespace pomvale {

/// The playroom, with two lights to switch and a chalkboard to draw on.
class MainView4 : public RoomHub {
public:
    MainView4();

private:
    void update(float seconds) override;
    void showToys(bool towerIsDown);

    bool onTap() override;
    bool tapCeilingLight();
    bool tapLamp();

    bool onDrag(const Touch& touch) override;
    void onGestureEnd() override { isDrawing = false; }
    void drawRenderTexture(const Touch& touch);

    DotNode* chalk_layer;
    /// From a touch's first move over the board to its end. The room holds still meanwhile.
    bool isDrawing = false;
};

}  // namespace pomvale

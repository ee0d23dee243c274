#pragma once

#include "home/dialog.h"
#include "rooms/hub/room_hub.h"

namespace pomvale {

/// The bedroom, where each day begins. The heroine thinks of dressing up at her wardrobe, and of a new day by her bed.
class MainView1 : public RoomHub {
public:
    MainView1();

private:
    void slideIn();
    Sprite* addBubble(std::string_view picture);
    void update(float seconds) override;

    bool onTap() override;
    bool tapClouds();
    bool tapLamp();
    bool tapDialog();
    bool tapNewDayBubble();
    bool tapDressUpBubble();
    Vec2 touchCentre(const Sprite* bubble) const;
    bool isOnPicture(const Sprite* bubble) const;
    bool isOnBubble(const Sprite* bubble, const Rect& touchArea) const;
    void Replace_Dressup() { openScene(catalogue.dressUp, kShortRing); }

    Sprite* dressUpBubble;
    Sprite* dressUpPicture;
    Sprite* newDayBubble;
    Dialog* newDayDialog;
};

}  // namespace pomvale

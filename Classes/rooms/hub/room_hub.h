#pragma once

#include "core/game_layer.h"
#include "overlays/setting_panel.h"
#include "rooms/hub/heroine.h"
#include "rooms/hub/hints.h"
#include "rooms/hub/scenery.h"
#include "rooms/hub/visitor.h"

namespace pomvale {

/// A room of the house, built from its layout. A room's own class adds its toys, and orders its hit tests.
class RoomHub : public GameLayer, public Decoratable {
public:
    bool isLeavingRoom() const override { return whichDoor != nullptr; }
    void Open_UpdatePopup() override;
    void Update_Item(int item) override;

protected:
    /// The layout must outlive the room.
    explicit RoomHub(const RoomLayout& layout);

    /// Every frame, except while the heroine runs through a door.
    void update(float) override;
    /// The heroine has set off towards a new target.
    virtual void onStride(const Stride&) {}

    /// Runs the room's hit tests on `layerPoint`, up to the first that hits. Returns whether one did.
    virtual bool onTap() = 0;
    /// Returns true if a toy takes the finger's move, which then does not scroll the room.
    virtual bool onDrag(const Touch&) { return false; }
    virtual void onGestureEnd() {}
    /// Lets go of whatever the finger holds.
    void endGesture();

    // The hit tests. Each acts and returns true if it is hit.
    bool tapHeroine();
    bool tapPinkButton();
    bool tapRequest();
    bool tapChore();
    /// Only makes the sound.
    bool tapObject(int number);
    /// Flips the object's switch, and shows the picture for its new state. It can't be reached through the heroine.
    bool tapSwitch(int number, std::string_view usualPicture, std::string_view switchedPicture);

    Sprite* object(int number) const { return room_object.at(number); }
    bool isSliding() const { return scroll_layer->hasActions(); }
    /// Sounds a tap that leads to a mini-game, and keeps the heroine's place for her return.
    void setOffToPlay();

    Layer* scroll_layer;
    SettingPanel* setting_panel;
    Heroine* char_dummy;
    Vec2 layerPoint;      ///< The finger, in the room's space.
    float scrollMax = 0;  ///< As far as a swipe can take the view towards the room's left end.

private:
    static constexpr int kExchangeTag = 143;

    // room_hub.cpp
    void Create_PlayArea();
    void Scroll_layer();
    bool onBackKey() override;

    // coming_and_going.cpp
    void enter();
    const Door* entryDoor() const;
    void prepareRun(const DoorRun& path);
    void Entry_Sound();
    void tryDoors();
    void leaveThrough(const Door& door);
    void Replace_Room();

    // room_touches.cpp
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void track(const Touch* touch);
    bool ignoresTouches() const;
    void swipe();

    // star_reward.cpp
    void collectStars();
    void Thank_you();
    void star_action(int count);
    void lbl_change();

    const RoomLayout& layout;
    RoomObjects room_object;
    Visitor* visitor_char = nullptr;
    std::vector<OfferHint*> hint_pink;
    std::vector<ChoreHint*> hint_view;
    std::vector<DoorHint*> hint_door;

    Vec2 dragStart;  ///< Where the touch began; for one on the heroine, her position in the room.
    Vec2 lastMove;   ///< Outlasts its touch.
    int grabOffsetX = 0;
    bool hasBeenLed = false;
    const Door* whichDoor = nullptr;  ///< The one that she is leaving through.
};

}  // namespace pomvale

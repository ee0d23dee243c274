#pragma once

#include "overlays/hint_animation.h"
#include "rooms/hub/room_layout.h"

// What shows when the heroine comes near. Each is told where she is on every frame, by watch().

namespace pomvale {

/// The arrow and the glow of a door.
class DoorHint : public HintAnimation {
public:
    /// The glow is a part of the scenery, and so is added to the room itself.
    DoorHint(const Door& door, Node* scroll_layer);

    void watch(const Node& heroine);
    /// She would go through, if she were let go of now.
    bool admits(const Node& heroine) const;

    const Door& door;

private:
    Sprite* door_glow = nullptr;
};

/// The jumping button that opens a chore.
class ChoreHint : public HintAnimation {
public:
    explicit ChoreHint(const Chore& chore) : chore(chore) {}

    void watch(const Node& heroine);

private:
    const Chore& chore;
};

/// The jumping pink button that opens the star exchange.
class OfferHint : public HintAnimation {
public:
    /// `object` is the offer's, or null.
    OfferHint(const Offer& offer, int room, const Node* object) : offer(offer), room(room), object(object) {}

    /// The button gives way to the visitor's `bubble`, if there is one, rather than cover its middle.
    void watch(const Node& heroine, const Node* bubble);

private:
    bool isNear(const Node& heroine) const;

    const Offer& offer;
    int room;
    const Node* object;
};

}  // namespace pomvale

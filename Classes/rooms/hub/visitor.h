#pragma once

#include "rooms/hub/cast.h"
#include "rooms/hub/room_layout.h"

namespace pomvale {

/// The day's visitor. While its request is open it greets the heroine, and shows what it wants in a thought bubble.
class Visitor : public SkeletonAnimation {
public:
    /// Adds the room's visitor and its bubble. Null if nobody has come today.
    static Visitor* seat(Node* scroll_layer, const RoomLayout& layout);

    Visitor(const VisitorKind& kind, const Request& request);

    /// Every frame.
    void watch(const Node& heroine);
    /// Null while it is hidden.
    const Node* shownBubble() const { return view_popup->opacity() == kOpaque ? view_popup : nullptr; }
    bool isBubbleAt(Vec2 point) const { return shownBubble() && view_popup->box().contains(point); }
    GameId wish() const { return request.game; }

private:
    void startFidgeting() { schedule(&Visitor::Other_Random, kFidgetInterval); }
    bool isNear(const Node& heroine) const;
    void Hi_Animation();
    void Other_Random();

    const VisitorKind& kind;
    const Request& request;
    Sprite* visitor_shadow;
    Sprite* view_popup = nullptr;
    bool hasGreeted = false;
};

}  // namespace pomvale

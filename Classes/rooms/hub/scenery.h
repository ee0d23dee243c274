#pragma once

#include <map>

#include "rooms/hub/room_layout.h"

namespace pomvale {

/// By number, which is also each one's tag.
using RoomObjects = std::map<int, Sprite*>;

/// Adds a room's backgrounds, objects and bats, with the decorations that have been bought.
RoomObjects buildScenery(Node* scroll_layer, const RoomLayout& layout);

bool isBought(int room, int item);
/// Not yet bought, and within the balance.
bool isAffordable(int room, int item);
/// Gives an item its bought look. Returns false if the room has no such item.
bool showDecoration(const RoomObjects& objects, const RoomLayout& layout, int item);

/// An object that has been switched or set going is marked by an opacity that looks just as solid.
constexpr Opacity kSwitched = 254;
inline bool isSwitched(const Node* object) { return object->opacity() == kSwitched; }
inline void setSwitched(Node* object, bool switched) { object->setOpacity(switched ? kSwitched : kOpaque); }

}  // namespace pomvale

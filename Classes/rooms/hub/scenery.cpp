/*
 * Creates a room's pictures and keeps track of what has been bought for it. buildScenery() adds
 * the backgrounds, objects and bats, and then applies the decorations that the store lists as
 * bought. The room calls showDecoration() again right after a purchase, so both ways lead to the
 * same look.
 */
#include "rooms/hub/scenery.h"

#include "core/helpers.h"
#include "core/store_keys.h"

namespace pomvale {
namespace {

Sprite* addObject(Node* scroll_layer, const RoomLayout& layout, const RoomObject& object) {
    // A pattern such as "Thing{}.png" with object 7 gives "Thing7.png". It is known only at run
    // time, hence fmt::runtime.
    const std::string picture = object.picture.empty() ? fmt::format(fmt::runtime(layout.objectFiles), object.number)
                                                       : std::string(object.picture);
    Sprite* sprite = createSprite(scroll_layer, picture, object.position, object.z);
    sprite->setTag(object.number);
    return sprite;
}

void addBat(Node* scroll_layer, const BatFlight& flight) {
    const auto frames = numbered("Bat_Animation{}.png", 1, 6);
    Sprite* bat = createSprite(scroll_layer, frames.front(), flight.from, -1);
    bat->setFlippedX(flight.to.x < flight.from.x);
    bat->run(forever(animate(frames, 0.1f)));
    // Runs alongside the wing beats. place() brings the bat back to its start, since each round
    // leaves it at the far end.
    bat->run(forever(sequence(place(flight.from), moveTo(flight.seconds, flight.to), delay(flight.rest))));
}

}  // namespace

RoomObjects buildScenery(Node* scroll_layer, const RoomLayout& layout) {
    for (const auto& [picture, position] : layout.room_bg) createSprite(scroll_layer, picture, position);
    RoomObjects objects;
    for (const RoomObject& object : layout.objects) objects[object.number] = addObject(scroll_layer, layout, object);
    for (const BatFlight& flight : layout.bats) addBat(scroll_layer, flight);

    for (const auto& [item, object, picture] : layout.decorations) {
        // An item with two entries is applied twice here, with the same result. One not yet bought
        // keeps the object's usual picture, unless the entry has no picture of its own.
        if (isBought(layout.number, item)) showDecoration(objects, layout, item);
        else if (picture.empty()) objects.at(object)->hide();
    }
    return objects;
}

bool isBought(int room, int item) { return store().getBool(keys::decoration(room, item)); }

bool isAffordable(int room, int item) {
    // A balance equal to the price is enough: 5 stars buy an item that costs 5.
    return !isBought(room, item) && store().getInt(keys::kStars) >= globals.StorItemPrice[room][item];
}

bool showDecoration(const RoomObjects& objects, const RoomLayout& layout, int item) {
    bool exists = false;
    for (const Decoration& decoration : layout.decorations) {
        // Goes on after a match, since one item may change several objects.
        if (decoration.item != item) continue;
        exists = true;
        Sprite* object = objects.at(decoration.object);
        if (decoration.picture.empty()) object->show();
        else object->setPicture(decoration.picture);
    }
    return exists;
}

}  // namespace pomvale

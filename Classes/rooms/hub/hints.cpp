/*
 * Shows and hides the prompts that guide the heroine. The watch() methods compare her position
 * with a zone of the layout, and hide the prompt when she is outside it. One is started only while
 * it is parked, so that an animation under way isn't begun again on the next frame. For a door,
 * admits() then reads where the arrow is to decide whether letting go takes her through.
 */
#include "rooms/hub/hints.h"

#include <algorithm>

#include "rooms/hub/scenery.h"

namespace pomvale {

DoorHint::DoorHint(const Door& door, Node* scroll_layer) : door(door) {
    if (!door.glow) return;
    door_glow = createSprite(scroll_layer, door.glow->picture, door.glow->position);
    door_glow->run(forever(sequence(fadeOut(0.8f), fadeIn(0.8f))));
}

void DoorHint::watch(const Node& heroine) {
    const bool near = door.shownIn.contains(heroine.position());
    if (door_glow) door_glow->setVisible(near);
    if (!near) {
        directionArrow()->stopActions();
        HideDirectionArrow();
    } else if (isParked(directionArrow())) {
        directionArrow()->show();  // It may have been stopped between two slides.
        DirectionArrow(0.5f, door.arrow.angle, door.arrow.position, door.arrow.slide, kUntilHidden, 1);
    }
}

// With `takenAtArrowTip`, an arrow at x 300 that is 80 wide is tested at 260.
bool DoorHint::admits(const Node& heroine) const {
    if (door.alwaysTakenIn && door.alwaysTakenIn->contains(heroine.position())) return true;
    Vec2 doorPoint = directionArrow()->position();
    if (door.takenAtArrowTip) doorPoint.x -= directionArrow()->size().width / 2;
    return door.onlyTakenIn.contains(heroine.position()) && heroine.box().contains(doorPoint);
}

void ChoreHint::watch(const Node& heroine) {
    if (!chore.zone.contains(heroine.position())) Hide_ViewBtn();
    else if (globals.DirectViewOpen[chore.number] && isParked(shortcut())) Show_ViewBtn(chore.button, chore.number);
}

void OfferHint::watch(const Node& heroine, const Node* bubble) {
    const auto canBuy = [this](int item) { return isAffordable(room, item); };
    const bool isInTheWay = bubble && Rect::around(offer.button, pink()->size()).contains(bubble->position());
    if (isInTheWay || !isNear(heroine) || std::ranges::none_of(offer.items, canBuy)) Hide_PinkBtn();
    else if (isParked(pink())) Show_PinkBtn(offer.button, room);
}

bool OfferHint::isNear(const Node& heroine) const {
    if (!offer.zone.contains(heroine.position())) return false;
    if (!object) return true;
    // Once the button is out, touching any part of the object's box keeps it, so that it doesn't
    // flicker at the edge of the smaller one.
    if (!offer.fromMiddle || !isParked(pink())) return heroine.box().overlaps(object->box());
    const auto [width, height] = object->size();
    // For an object at x 400 that is 200 wide, this spans 360 to 460.
    return heroine.box().overlaps({object->x() - width / 5, object->y() - height / 5, width / 2, height / 2});
}

}  // namespace pomvale

/*
 * Seats the day's visitor and runs its side of the meeting. seat() picks the request from the
 * globals and adds the visitor and its bubble. From then on watch() shows the bubble while the
 * request is open and the heroine is near, and sets off the greeting once. Between these, a timer
 * makes the visitor fidget.
 */
#include "rooms/hub/visitor.h"

#include <utility>

#include "core/helpers.h"
#include "core/timed_actions.h"

namespace pomvale {

Visitor* Visitor::seat(Node* scroll_layer, const RoomLayout& layout) {
    const VisitorKind* kind = visitorKindOf(layout.number);
    const int choice = globals.Random_Levels[layout.number];
    // Requests count from 1: with four of them, 1 to 4 are valid, and 0 or 5 seats nobody.
    if (!globals.RoomHaveCharacter[layout.number] || !kind || choice < 1 || choice > std::ssize(layout.requests)) {
        return nullptr;
    }

    const Request& request = layout.requests[choice - 1];
    Visitor* visitor = scroll_layer->addChild(create<Visitor>(*kind, request), request.z);
    visitor->view_popup =
        createSprite(scroll_layer, fmt::format("ViewPopup{}.png", int(request.game)), request.bubble, 1);
    visitor->view_popup->setScale(request.bubbleScale);
    // The opacity also serves as the bubble's state, which shownBubble() reads, so the bubble
    // can't be tapped while it is clear.
    visitor->view_popup->setOpacity(0);

    // With any but the room's first request, it waits quietly until it has greeted her.
    if (choice == 1) {
        perform(visitor, "Idle", "Idle_EB");
        visitor->startFidgeting();
    } else {
        visitor->setAnimation(kCharacterTrack, "Idle", true);
    }
    return visitor;
}

// Keeps references to both arguments, so the layout that holds the request must outlive the
// visitor.
Visitor::Visitor(const VisitorKind& kind, const Request& request)
    : SkeletonAnimation(fmt::format("{}.json", kind.skeleton), fmt::format("{}.atlas", kind.skeleton)),
      kind(kind),
      request(request),
      visitor_shadow(addShadow(this, 1.5f)) {
    setPosition(request.spot);
    setScale(request.scale);
}

void Visitor::watch(const Node& heroine) {
    const bool asks = globals.ViwCanOpen[request.slot] && isNear(heroine);
    view_popup->setOpacity(asks ? kOpaque : 0);
    // The flag is tested last, so that the greeting isn't used up before she comes near.
    if (asks && request.greets && !std::exchange(hasGreeted, true)) Hi_Animation();
}

bool Visitor::isNear(const Node& heroine) const {
    const Rect box = heroine.box();
    return request.zone.contains(heroine.position()) &&
           (box.contains(position()) || box.contains(position() + Vec2{request.reach, 0}));
}

void Visitor::Hi_Animation() {
    // Stops the old timer, so that a fidget due just now doesn't cut into the greeting;
    // startFidgeting() then begins a full interval.
    unschedule(&Visitor::Other_Random);
    perform(this, "Hi", "Idle");
    playEffect(kind.hello);
    startFidgeting();
    const SpokenLine& line = randomItem(kind.greetings);
    run(sequence(delay(kind.pause), CCSoundAction(line.file, line.seconds)));
}

void Visitor::Other_Random() {
    if (randomBelow(2) == 0) queueIdlePair(this);
    else fidget(this, kind.fidgets, "Random2");
}

}  // namespace pomvale

/*
 * Plans where the heroine goes for a finger's position, and how fast. The distance to the finger
 * sets her speed and time, and then the room's zones may hold her back or move the target.
 */
#include "rooms/hub/walk_rules.h"

#include <algorithm>

namespace pomvale {
namespace {

constexpr float kRunDistance = 150, kSprintDistance = 300;
constexpr float kWalkSpeed = 180, kRunSpeed = 360, kSprintSpeed = 450;
// A finger at y 100 sends her to 165, with its x unchanged.
constexpr WalkBand kFrontEdge{{.y = below(160)}, {}, 165};

bool anyContains(const std::vector<Zone>& zones, Vec2 point) {
    return std::ranges::any_of(zones, [=](const Zone& zone) { return zone.contains(point); });
}

const WalkBand* findBand(const WalkRules& rules, Vec2 target) {
    for (const WalkBand& band : rules.bands) {
        if (band.zone.contains(target)) return &band;
    }
    return kFrontEdge.zone.contains(target) ? &kFrontEdge : nullptr;
}

}  // namespace

Stride planStride(const WalkRules& rules, Vec2 charPos, Vec2 finger, float scrollX) {
    const float way = distance(charPos, finger);
    // A finger 200 away makes her run, for 200 / 360 or about 0.56 seconds; at exactly 150 she
    // still walks.
    const float speed = way > kSprintDistance ? kSprintSpeed : way > kRunDistance ? kRunSpeed : kWalkSpeed;
    Stride stride{finger, way / speed, way > kRunDistance};

    // A point at x 500 in a room scrolled by -200 is at 300 in the window.
    if (anyContains(rules.noGo, finger) || anyContains(rules.noGoOnScreen, finger + Vec2{scrollX, 0})) {
        stride.walkTo = charPos;
    } else if (const WalkBand* band = findBand(rules, finger)) {
        stride.walkTo = {band->toX.value_or(finger.x), band->toY.value_or(finger.y)};
    } else {
        return stride;
    }
    // The difference is signed: going from 100 to 300 she runs, but from 300 to 100 she walks.
    if (rules.rulesSetGait) stride.isRunning = stride.walkTo.x - charPos.x > kRunDistance;
    return stride;
}

}  // namespace pomvale

/*
 * Plays at random through the driver, with actions and points drawn from its own generator. romp()
 * repeats act() until its time or its count of acts is used up, and act() gets its points from the
 * two functions below it.
 */
#include "drive/monkey.h"

namespace pomvale {

void Monkey::romp(float seconds) {
    // Time stands still in the background, so frames are counted too.
    const float end = driver_.now() + seconds;
    for (float acts = 0; driver_.now() < end && acts < seconds * kFramesPerSecond; ++acts) act();
}

void Monkey::act() {
    // Of 100 values, 3 press back, 7 pause, 45 tap and 45 drag. When it stays put, the first 3
    // become pauses.
    const int kind = int(chance_() % 100);
    if (kind < 3 && !staysPut_) return driver_.back();
    if (kind < 10) return driver_.wait(upTo(1.5f));
    if (kind < 55) return driver_.tap(somewhereToPress());

    driver_.down(somewhereToPress());
    for (int legs = 1 + int(chance_() % 4); legs > 0; --legs) {
        const Vec2 to = somewhere();
        driver_.slide(to, upTo(0.6f));
    }
    driver_.up();
}

Vec2 Monkey::somewhereToPress() {
    // Only the press is kept out of this corner; a drag may still pass through it.
    constexpr Rect kBackCorner{0, 620, 160, 148};
    Vec2 point = somewhere();
    while (staysPut_ && kBackCorner.contains(point)) point = somewhere();
    return point;
}

/// Mostly on something that shows, as a child would.
Vec2 Monkey::somewhere() {
    std::vector<const Node*> things = driver_.nodes();
    std::erase_if(things, [](const Node* node) { return node->name().empty() || !Driver::isSeen(*node); });
    // It aims three times in four, if there is anything to aim at.
    const bool aims = !things.empty() && chance_() % 4 != 0;
    const Rect area = aims ? things[chance_() % things.size()]->windowBox().clipped(kWindowBox) : kWindowBox;
    return {area.x + upTo(area.width), area.y + upTo(area.height)};
}

}  // namespace pomvale

/*
 * Plays the search mini-game by pairing the pictures in the panel with the things on the table
 * through the ending of their names. Winning taps each thing that the panel asks for, and losing
 * taps the others. Both go through pick, which first has reach bring the thing into the window.
 */
#include "drive/players/search_player.h"

#include <algorithm>

namespace pomvale::search_player {
namespace {

constexpr float kEdge = 8;     // The finger keeps this far inside the window.
constexpr float kWallY = 740;  // Nothing up here answers to a tap.

const Node& thingNumbered(const Driver& driver, std::string_view numberAndEnding) {
    return driver.find(fmt::format("HS_ObjectShadow{}", numberAndEnding));
}

}  // namespace

std::vector<const Node*> targets(const Driver& driver) {
    constexpr std::string_view kWanted = "HS_PanelObject";
    std::vector<const Node*> things;
    for (const Node* wanted : driver.findByPrefix(kWanted)) {
        // What follows the prefix is kept whole: HS_PanelObject3.png leads to
        // HS_ObjectShadow3.png.
        things.push_back(&thingNumbered(driver, wanted->name().substr(kWanted.size())));
    }
    return things;
}

std::vector<const Node*> decoys(const Driver& driver) {
    const auto wanted = targets(driver);
    std::vector<const Node*> things = driver.findByPrefix("HS_ObjectShadow");
    std::erase_if(things, [&](const Node* node) { return std::ranges::count(wanted, node) > 0; });
    return things;
}

void reach(Driver& driver, const Node& thing) {
    // The position is read only once the table is at rest, or it would be out of date by the time
    // of the drag or the tap.
    driver.waitUntil("the table", [&] { return !thing.parent()->hasActions() && input().isEnabled(); });
    const float x = thing.windowPosition().x;
    // A thing beyond the left edge needs the table moved right, so the finger goes from 350 to
    // 650; beyond the right edge it goes back.
    if (x < kEdge) driver.drag({350, kWallY}, {650, kWallY}, 0.3f);
    else if (x > kWindow.width - kEdge) driver.drag({650, kWallY}, {350, kWallY}, 0.3f);
}

void pick(Driver& driver, const Node& thing) {
    reach(driver, thing);
    // Read after reach, since a drag moves the thing.
    const Vec2 place = thing.windowPosition();
    driver.tap({std::min(place.x, kWindow.width - kEdge), place.y});
}

void play(Driver& driver) {
    closeHint(driver);
    driver.wait(1);
    for (const Node* thing : targets(driver)) pick(driver, *thing);
    waitForResult(driver);
}

void lose(Driver& driver) {
    closeHint(driver);
    for (const Node* thing : decoys(driver)) {
        if (driver.shows("0")) break;
        pick(driver, *thing);
    }
    waitForResult(driver);
}

}  // namespace pomvale::search_player

/*
 * Catches fish by moving the net towards open mouths, a small step at a time, and carrying each
 * catch to the basket. The finger goes down once in grabRod and stays down through every netFish
 * and landFish, until playFor lifts it. The number of fish to land is what separates play from
 * lose.
 */
#include "drive/players/fishing_player.h"

#include <algorithm>

namespace pomvale::fishing_player {
namespace {

constexpr Vec2 kGrip{6, 50};  ///< From a fish to the finger that nets it.
constexpr Vec2 kOverBasket{990, 420};
constexpr float kReachPerFrame = 30;

void reachFor(Driver& driver, Vec2 target) {
    const float way = distance(driver.finger(), target);
    // Moves at most 30 units per call: with 120 to go it covers a quarter of the way. Shorter
    // distances are finished in one move, which also avoids dividing by zero on arrival.
    driver.move(way <= kReachPerFrame ? target : lerp(driver.finger(), target, kReachPerFrame / way));
}

}  // namespace

bool isOpen(const Node* fish) { return fish->name().starts_with("FishView_Fish_Open"); }

std::vector<const Node*> fishInPond(const Driver& driver) {
    std::vector<const Node*> fish;
    for (const auto& child : driver.find("FishView_BG_Round.png").children()) fish.push_back(child.get());
    return fish;
}

void grabRod(Driver& driver) { pickUp(driver, driver.find("FishView_Fish_Road_2.png")); }

bool netFish(Driver& driver) {
    const Node& net = driver.find("FishView_Fish_Road_4.png");
    // A netted fish becomes a child of the net, so the chase lasts as long as the net has none.
    for (const float end = driver.now() + 60; net.children().empty();) {
        if (driver.now() > end) throw DriveError("no fish can be netted");
        // The list is made anew for each step, since fish move, leave the pond and close their
        // mouths.
        const std::vector<const Node*> fish = fishInPond(driver);
        if (fish.empty()) return false;
        const auto open = std::ranges::find_if(fish, isOpen);
        // While no mouth is open, the finger heads for the middle of the window, from where no
        // fish is very far.
        reachFor(driver, open == fish.end() ? kWindowCentre : (*open)->windowPosition() + kGrip);
    }
    return true;
}

void landFish(Driver& driver) { driver.slide(kOverBasket, 0.3f); }

void playFor(Driver& driver, int limit) {
    closeHint(driver);
    grabRod(driver);
    // The limit is tested first, so no further fish is netted once enough have been landed.
    for (int landed = 0; landed < limit && netFish(driver); ++landed) landFish(driver);
    driver.up();
    waitForResult(driver, 120);
}

void play(Driver& driver) { playFor(driver, 18); }

void lose(Driver& driver) { playFor(driver, 3); }

}  // namespace pomvale::fishing_player

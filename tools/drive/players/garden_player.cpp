/*
 * Plays the garden game in four steps: rake the lawn, dig three holes, sow a packet in each and
 * water them. Digging, sowing and watering go through the same table of holes in the same order.
 * Tools are taken with the finger left down, and the step that took one lifts it at the end.
 */
#include "drive/players/garden_player.h"

#include <algorithm>

namespace pomvale::garden_player {
namespace {

constexpr Vec2 kRakeGrip{15, 185};
constexpr Vec2 kPacketGrip{0, -55};

constexpr std::array kBloomPraise{"Wow those are beautiful flowers.mp3", "Wow those flowers look so pretty.mp3",
                                  "Very nice flowers.mp3"};

// Null means that no leaf is left, which is what ends the raking. A leaf that is partly
// transparent is passed over.
const Node* leafOnLawn(const Driver& driver) {
    const std::vector<const Node*> nodes = driver.nodes();
    const auto leaf = std::ranges::find_if(nodes, [](const Node* node) {
        return node->name().starts_with("GardenViewLeaf_") && node->opacity() == kOpaque;
    });
    return leaf == nodes.end() ? nullptr : *leaf;
}

}  // namespace

void grab(Driver& driver, std::string_view tool) {
    const Node& thing = driver.find(tool);
    driver.waitUntil(tool, [&] { return kWindowBox.contains(thing.windowPosition()); });
    pickUp(driver, thing);
}

void carryPacket(Driver& driver, int packet, Vec2 target) {
    const std::string picture = fmt::format("GardenViewseed_package_{}.png", packet);
    waitUntilAtRest(driver, driver.find("GardenView_Panel_1.png"));
    driver.waitForInput();
    if (!driver.shows(picture)) {
        // Packets 1 to 3 are on the page behind the UP button, the others behind DOWN. The pause
        // gives the page time to turn.
        driver.tap(driver.find(packet <= 3 ? "GardenView_Panel_UP.png" : "GardenView_Panel_DOWN.png"));
        driver.wait(0.4f);
    }
    grab(driver, picture);
    driver.slide(target + kPacketGrip, 0.6f);
    driver.up();
}

void rake(Driver& driver) {
    grab(driver, "GardenViewRaksh_Fan.png");
    for (int strokes = 0; const Node* leaf = leafOnLawn(driver); ++strokes) {
        if (strokes > 200) throw DriveError("the lawn never comes clear");
        // A brisk stroke through the leaf, towards the nearer side.
        const Vec2 middle = leaf->position() + kRakeGrip;
        // Left of the centre this is -130, so the stroke starts 130 to the right of the middle and
        // ends 130 to its left.
        const Vec2 reach{leaf->x() < kWindowCentre.x ? -130.0f : 130.0f, 0};
        // The finger is still down from the grab or the last stroke, and must lift before it can
        // press elsewhere.
        driver.up();
        driver.down(middle - reach);
        driver.slide(middle + reach, 0.15f);
        driver.wait(0.4f);
    }
    driver.up();
}

void dig(Driver& driver) {
    for (const Vec2 hole : kHoles) {
        grab(driver, "GardenViewfawda.png");
        driver.slide(hole + kShovelGrip + Vec2{0, 80}, 0.5f);
        // Input going off is the sign that the hole is being dug, so the slide need not run to its
        // end.
        driver.slide(hole + kShovelGrip, 0.3f, [] { return !input().isEnabled(); });
        driver.up();
    }
}

void sow(Driver& driver, const std::array<int, 3>& packets) {
    for (std::size_t i = 0; i < kHoles.size(); ++i) {
        carryPacket(driver, packets[i], kHoles[i]);
        driver.wait(2.4f);
    }
}

void water(Driver& driver) {
    grab(driver, "GardenViewWater_Pot.png");
    for (std::size_t i = 0; i < kHoles.size(); ++i) {
        // Counted before the pot moves, because the praise may already sound during the slide. An
        // earlier playing of the same sound then does not pass for this flower.
        const int before = driver.timesHeard(kBloomPraise[i]);
        driver.slide(kHoles[i] + kPotGrip, 0.5f);
        driver.waitUntil(
            "the flower to bloom", [&] { return driver.timesHeard(kBloomPraise[i]) > before; }, 6);
    }
    driver.up();
}

void play(Driver& driver) {
    closeHint(driver);
    rake(driver);
    dig(driver);
    sow(driver, {1, 5, 3});
    water(driver);
    waitForResult(driver);
}

}  // namespace pomvale::garden_player

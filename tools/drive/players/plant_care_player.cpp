/*
 * Plays the plant mini-game with three tools, one task after another. Each task picks its tool up
 * from the panel with the finger held down, drags the tool's tip to its aims, and lifts the finger
 * at the end. Progress is read back from the game itself: from the sound that answers a touch, and
 * from the opacity of the spots, insects and leaves. fingerFor turns an aim into a finger
 * position, so the tool must already be in hand when it is called.
 */
#include "drive/players/plant_care_player.h"

#include <algorithm>

namespace pomvale::plant_care_player {
namespace {

constexpr Vec2 kJarMouth{657, 206};
constexpr Vec2 kFeetToBody{0, 30};
constexpr Opacity kCutOff = 251;

bool isUntouched(const Node* node) { return node->opacity() == kOpaque; }

/// Moves the tip towards `point`, and stops when `sound` answers.
void reach(Driver& driver, Tool tool, Vec2 point, std::string_view sound) {
    // The slide may end because the sound came or because its time ran out, so the answer is asked
    // for once more afterwards.
    const auto hasAnswered = driver.hears(sound);
    driver.slide(fingerFor(driver, tool, point), 0.7f, hasAnswered);
    if (!hasAnswered()) throw DriveError(fmt::format("no {} at ({}, {})", sound, point.x, point.y));
}

}  // namespace

// The enum's values are the numbers in the picture names: kTongs is 2 and takes PC_PanelTool2.png.
void take(Driver& driver, Tool tool) { pickUp(driver, driver.find(fmt::format("PC_PanelTool{}.png", int(tool)))); }

// The offsets come from the size of the picture in use, so they are worked out anew for each aim.
// For scissors of 120 by 60 the finger goes to `point` + (100, -50).
Vec2 fingerFor(const Driver& driver, Tool tool, Vec2 point) {
    // The scissors change their picture as they snip.
    const bool isSnipping = tool == kScissors && driver.findAll("PC_UseTool3.png").empty();
    const auto [width, height] =
        driver.find(isSnipping ? "PC_UseTool31.png" : fmt::format("PC_UseTool{}.png", int(tool))).size();
    if (tool == kSpray) return point + Vec2{width / 2, 10 - height};
    if (tool == kTongs) return point + Vec2{width / 2 + width / 3.2f, height / 4};
    return point + Vec2{width, -height} * 5 / 6;
}

std::vector<const Node*> insects(const Driver& driver) {
    std::vector<const Node*> all;
    for (const char* kind : {"Insect.json", "LADY BUG SMALL.json", "Snail_Green.json"}) {
        std::ranges::copy(driver.findAll(kind), std::back_inserter(all));
    }
    return all;
}

void spraySpots(Driver& driver) {
    for (const Node* spot : {&driver.find("PC_Dry1.png"), &driver.find("PC_Dry2.png"), &driver.find("PC_Dry3.png")}) {
        // One spray need not be enough: the spot is sprayed again until its opacity changes. A
        // spray that isn't heard ends the loop through the error in reach.
        while (isUntouched(spot)) {
            driver.wait(0.5f);
            reach(driver, kSpray, spot->position(), "spray.mp3");
        }
    }
}

void grabInsect(Driver& driver) {
    const auto all = insects(driver);
    const auto insect = std::ranges::find_if(all, isUntouched);
    if (insect == all.end()) throw DriveError("no insect is left");
    reach(driver, kTongs, (*insect)->position() + kFeetToBody, "germs pick.mp3");
}

void carryToJar(Driver& driver) { reach(driver, kTongs, kJarMouth, "germs put in jar.mp3"); }

void spray(Driver& driver) {
    take(driver, kSpray);
    spraySpots(driver);
    driver.wait(1.1f);
    driver.up();
}

void catchInsects(Driver& driver) {
    // The insects are looked up again on each pass, and the tongs are taken again because lifting
    // the finger ends the hold. No insects at all also ends the loop.
    while (std::ranges::any_of(insects(driver), isUntouched)) {
        take(driver, kTongs);
        grabInsect(driver);
        carryToJar(driver);
        driver.up();
    }
}

void snip(Driver& driver) {
    const auto leaves = driver.findAll("PC_DryLeaf1.png");
    take(driver, kScissors);
    for (const Node* leaf : leaves) {
        const auto isOff = [leaf] { return leaf->opacity() == kCutOff; };
        // Even strokes aim 10 to the right of the leaf and odd ones 10 to the left, so the
        // scissors keep moving over it. Strokes 0 to 20 are tried, which makes 21, and then it
        // gives up. A leaf that is already off gets none.
        for (int strokes = 0; !isOff(); ++strokes) {
            if (strokes > 20) throw DriveError("a dry leaf never comes off");
            const Vec2 wiggle{strokes % 2 == 0 ? 10.0f : -10.0f, 0};
            driver.slide(fingerFor(driver, kScissors, leaf->position() + wiggle), 0.4f, isOff);
        }
    }
    driver.up();
}

void play(Driver& driver) {
    closeHint(driver);
    spray(driver);
    catchInsects(driver);
    snip(driver);
    waitForResult(driver);
}

}  // namespace pomvale::plant_care_player

/*
 * Picks the player for the running mini-game by the name of its scene, and holds the steps that
 * players share. These steps watch the driver's nodes and sounds, and let a thing come to rest
 * before they press it. What doesn't happen within its limit or number of tries ends in a
 * DriveError.
 */
#include "drive/players.h"

#include <map>

#include "drive/players/blocks_player.h"
#include "drive/players/boat_race_player.h"
#include "drive/players/cards_player.h"
#include "drive/players/cupcake_player.h"
#include "drive/players/dressup_player.h"
#include "drive/players/fish_tank_player.h"
#include "drive/players/fishing_player.h"
#include "drive/players/floor_player.h"
#include "drive/players/fridge_player.h"
#include "drive/players/garden_player.h"
#include "drive/players/grill_player.h"
#include "drive/players/ironing_player.h"
#include "drive/players/music_box_player.h"
#include "drive/players/old_laundry_player.h"
#include "drive/players/pipes_player.h"
#include "drive/players/plant_care_player.h"
#include "drive/players/search_player.h"
#include "drive/players/toilet_player.h"
#include "drive/players/toys_player.h"
#include "drive/players/washing_machine_player.h"

namespace pomvale {
namespace {

constexpr const char* kOkButton = "Hint_done.png";

/// Each plays from the start hint on, if its game has one.
const std::map<std::string, void (*)(Driver&)> kPlayers{
    // clang-format off
    {"AquariumCleanView", fish_tank_player::play},
    {"CleanView", floor_player::play},
    {"Dressup_View", dressup_player::play},
    {"CupCakePhase", cupcake_player::play},
    {"FindingStuffView", search_player::play},
    {"FishView", fishing_player::play},
    {"FoodView", grill_player::play},
    {"GardenView", garden_player::play},
    {"IroningView", ironing_player::play},
    {"PlayingCardView", cards_player::play},
    {"MusicBox", music_box_player::play},
    {"PlantCareView", plant_care_player::play},
    {"PlumpingView", pipes_player::play},
    {"PuzzleView", blocks_player::play},
    {"RefrigeratorView", fridge_player::play},
    {"SwimmingRace", boat_race_player::play},
    {"ToiletView", toilet_player::play},
    {"Toyview", toys_player::play},
    {"WashingMachineView", washing_machine_player::play},
    {"WashingView", old_laundry_player::play},
    // clang-format on
};

}  // namespace

void play(Driver& driver) {
    // The name picks the player, so it is read only when the scene change is over.
    driver.waitUntil("the scene change to end", [] { return !director().isChangingScene(); });
    const auto player = kPlayers.find(driver.sceneName());
    if (player == kPlayers.end()) throw DriveError(driver.sceneName() + " is not a mini-game");
    player->second(driver);
}

bool hasPlayer(const std::string& sceneName) { return kPlayers.contains(sceneName); }

void closeHint(Driver& driver) {
    // Play may have begun already. One game shows its hint only after two seconds.
    if (driver.findAll(kOkButton).empty()) driver.wait(2);
    // Without a button even now, there is no hint to close, and play can go on.
    if (driver.findAll(kOkButton).empty()) return;

    // The button may exist before it shows, may still be moving when it does, and input may be off
    // even then. The tap waits for all three.
    driver.waitUntil("the start hint", [&] { return driver.shows(kOkButton); });
    waitUntilAtRest(driver, driver.find(kOkButton));
    driver.waitForInput();
    driver.tap(driver.find(kOkButton));
    driver.waitUntil("the start hint to go", [&] { return driver.findAll(kOkButton).empty(); });
}

void waitForResult(Driver& driver, float limit) {
    driver.waitUntil(
        "the result", [&] { return driver.hasResult(); }, limit);
}

void goHomeFromResult(Driver& driver) {
    waitForResult(driver);
    const Node& panel = *driver.find("rply.png").parent();
    waitUntilAtRest(driver, panel);
    driver.waitForInput();
    // Only the panel's own children are searched, so a picture of the same name elsewhere isn't
    // tapped.
    for (const auto& button : panel.children()) {
        if (button->name() == "done.png") driver.tap(*button);
    }
    // The number of the view completes the name: 2 makes "MainView2".
    driver.waitForScene(fmt::format("MainView{}", globals.Current_View));
}

void waitUntilAtRest(Driver& driver, const Node& node, float limit) {
    constexpr int kStillFrames = 6;
    int still = 0;
    Vec2 last = node.windowPosition();
    const auto isAtRest = [&] {
        // A move or a moment out of sight starts the count again. The first check comes before any
        // step and compares the place with itself, so the seven checks needed take at least six
        // frames.
        still = Driver::isSeen(node) && node.windowPosition() == last ? still + 1 : 0;
        last = node.windowPosition();
        return still > kStillFrames;
    };
    driver.waitUntil(node.name() + " to come to rest", isAtRest, limit);
}

void pickUp(Driver& driver, const Node& thing, std::string_view sound) {
    for (int tries = 0; tries < 60; ++tries) {
        waitUntilAtRest(driver, thing);
        // This has to come before the press, since the sound may be played in the press's own
        // frame.
        const auto hasAnswered = driver.hears(sound);
        driver.down(Driver::centreOf(thing));
        // The finger stays down, so that the caller can go on with a slide and let go.
        if (hasAnswered()) return;
        driver.up();
        // The thing gets a moment before the next try, which waits again until it is at rest.
        driver.wait(0.2f);
    }
    throw DriveError(thing.name() + " cannot be picked up");
}

void carryTo(Driver& driver, const Node& thing, Vec2 target, float seconds) {
    pickUp(driver, thing);
    // The slide starts from the middle of the thing, where pickUp() left the finger.
    driver.slide(target, seconds);
    driver.up();
}

}  // namespace pomvale

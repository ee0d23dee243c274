/*
 * Plays the fridge game by drag and drop. It clears four pieces of rubbish into the bin, then six
 * times waits for an item and carries it to the picture that bears the same number. The drags
 * share one helper, which shifts the target by the grip so that the thing, not the finger, lands
 * there.
 */
#include "drive/players/fridge_player.h"

namespace pomvale::fridge_player {
namespace {

/// From what is carried to the finger.
constexpr Vec2 kGrip{0, -80};

void carry(Driver& driver, const Node& thing, Vec2 target) { carryTo(driver, thing, target + kGrip, 0.5f); }

}  // namespace

void throwAway(Driver& driver, int number) {
    carry(driver, driver.find(fmt::format("Dust_{}.png", number)), Driver::centreOf(driver.find("Dustbeen_2.png")));
}

void clearRubbish(Driver& driver) {
    driver.waitUntil("the bin", [&] { return driver.shows("Dustbeen_2.png"); });
    // The bin's centre is read as the drop point right after this, so a bin still on the move
    // would give a wrong one.
    waitUntilAtRest(driver, driver.find("Dustbeen_2.png"));
    for (int number = 1; number <= 4; ++number) throwAway(driver, number);
}

int waitForItem(Driver& driver) {
    int shown = 0;
    driver.waitUntil("an item", [&] {
        for (int number = 1; number <= 14; ++number) {
            // No early exit: with several items in view the highest number wins. 0 means none yet,
            // as pictures count from 1.
            if (driver.shows(fmt::format("MoveItem_{}.png", number))) shown = number;
        }
        return shown != 0;
    });
    return shown;
}

void carryItem(Driver& driver, int number, Vec2 target) {
    carry(driver, driver.find(fmt::format("MoveItem_{}.png", number)), target);
}

void play(Driver& driver) {
    closeHint(driver);
    clearRubbish(driver);
    for (int placed = 0; placed < 6; ++placed) {
        const int number = waitForItem(driver);
        carryItem(driver, number, Driver::centreOf(driver.find(fmt::format("Vegitable_Disable_{}.png", number))));
    }
    waitForResult(driver);
}

}  // namespace pomvale::fridge_player

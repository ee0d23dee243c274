/*
 * Drives the boat race by tapping the throttle until a given condition holds. The ways to play
 * differ in their tapping: play starts at once and uses boosters, comeSecond first lets five
 * seconds pass and ignores them, and lose only waits.
 */
#include "drive/players/boat_race_player.h"

namespace pomvale::boat_race_player {
namespace {

constexpr const char* kBooster = "SR_Effect-button.png";

void raceToResult(Driver& driver, bool boosts) {
    race(driver, boosts, [&] { return driver.hasResult(); });
}

}  // namespace

void start(Driver& driver) {
    driver.waitUntil("the start hint", [&] { return globals.IsHintPopUp || driver.shows("back.png"); });
    closeHint(driver);
}

void tapThrottle(Driver& driver) {
    driver.tap(driver.find("SR_boat-Button.png"));
    driver.wait(0.2f);
}

void race(Driver& driver, bool boosts, const Driver::Condition& done) {
    // The condition is checked before each round, so if it already holds nothing is tapped. The
    // limit is 60 seconds on the driver's clock.
    for (const float end = driver.now() + 60; !done();) {
        if (driver.now() > end) throw DriveError("the race never ends");
        if (boosts && driver.shows(kBooster)) driver.tap(driver.find(kBooster));
        tapThrottle(driver);
    }
}

void play(Driver& driver) {
    start(driver);
    raceToResult(driver, true);
}

void comeSecond(Driver& driver) {
    start(driver);
    driver.wait(5);
    raceToResult(driver, false);
}

void lose(Driver& driver) {
    start(driver);
    waitForResult(driver, 60);
}

}  // namespace pomvale::boat_race_player

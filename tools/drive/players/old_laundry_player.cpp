/*
 * Does two washes and hangs them up, working mostly from fixed points in the window. The door is
 * opened by hand only once, because each run of the machine ends with it open, ready for unloading
 * and for the next load. Things are carried by one helper, which takes a sound as proof that it
 * holds something.
 */
#include "drive/players/old_laundry_player.h"

namespace pomvale::old_laundry_player {
namespace {

constexpr Vec2 kUnderDrawer{330, 570};
constexpr Vec2 kSwitch{408, 640};

/// Presses again and again until something is taken.
void carry(Driver& driver, Vec2 from, Vec2 to) {
    const auto isTaken = driver.hears("Tap button.mp3");
    for (int tries = 0;; ++tries) {
        driver.down(from);
        if (isTaken()) break;
        // The 62nd press without the sound gives up, after some 12 seconds of pauses. A press that
        // works leaves the loop with the finger still down for the slide.
        if (tries > 60) throw DriveError(fmt::format("nothing can be taken at ({}, {})", from.x, from.y));
        driver.up();
        driver.wait(0.2f);
    }
    driver.slide(to, 0.6f);
    driver.up();
}

}  // namespace

void openDoor(Driver& driver) {
    driver.waitUntil("the hand on the door", [&] { return driver.shows("BlinkHand.png"); });
    driver.tap(kDoor);
}

void putIn(Driver& driver, const Wash& wash) { carry(driver, wash.basket, kDoor); }

void pour(Driver& driver, const Wash& wash) {
    carry(driver, wash.bottle, kUnderDrawer);
    driver.waitUntil("the drawer to shut", [&] { return driver.shows("WashingView_Machine_6.png"); });
}

void runMachine(Driver& driver) {
    driver.tap(kSwitch);
    driver.waitUntil("the door to open", [&] { return driver.shows("WashingView_Machine_3.png"); });
}

void takeOut(Driver& driver, const Wash& wash) { carry(driver, kDoor, wash.basket); }

void wash(Driver& driver, const Wash& wash) {
    putIn(driver, wash);
    pour(driver, wash);
    runMachine(driver);
    takeOut(driver, wash);
}

void hang(Driver& driver, const Wash& wash, int clip) { carry(driver, wash.basket, kClips[clip]); }

void hangFrom(Driver& driver, int first) {
    // Cloth 0 is white on clip 0, 1 coloured on clip 1, 2 white on clip 2, 3 coloured on clip 0
    // again.
    for (int cloth = first; cloth < 12; ++cloth) hang(driver, cloth % 2 == 0 ? kWhites : kColours, cloth % 3);
    driver.waitForSound("GREAT WORK.mp3");
}

void play(Driver& driver) {
    closeHint(driver);
    openDoor(driver);
    wash(driver, kColours);
    wash(driver, kWhites);
    hangFrom(driver, 0);
}

}  // namespace pomvale::old_laundry_player

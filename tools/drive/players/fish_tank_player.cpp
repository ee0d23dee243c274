/*
 * Cleans, fills, decorates and stocks a fish tank, then feeds the fish. Brushing, filling and
 * feeding have no fixed length: they go on until a certain sound is heard. Decorating and stocking
 * drag pictures from a panel with two pages, so the right page must be turned up before an item is
 * grabbed.
 */
#include "drive/players/fish_tank_player.h"

#include <algorithm>

namespace pomvale::fish_tank_player {
namespace {

/// The pipe is mostly outside the window, so its middle can't be pressed.
constexpr Vec2 kNozzleAtRest{900, 410};

void turnPage(Driver& driver, bool toSecond) {
    const Node& button = driver.find(toSecond ? "Panel_DOWN.png" : "Panel_UP.png");
    waitUntilAtRest(driver, button);
    driver.tap(button);
}

void carry(Driver& driver, std::string_view picture, Vec2 target) {
    grab(driver, picture);
    driver.slide(target, 0.6f);
    driver.up();
}

}  // namespace

void grab(Driver& driver, std::string_view picture) {
    driver.wait(0.6f);  // What was let go last is back in its place by then.
    // An item has a faded copy, and a chosen fish is also shown above the tank, to the left of the panel.
    const auto likeness = [](const Node* copy) { return std::pair(copy->opacity(), copy->x()); };
    // Compares opacity first and position second: the most opaque copy wins, and among equals the
    // one furthest right, which is the one on the panel.
    pickUp(driver, *std::ranges::max(driver.findAll(picture), {}, likeness));
}

void brush(Driver& driver) {
    const auto isClean = driver.hears("That looks stunning.mp3");
    grab(driver, "AquariumClean_Brush.png");
    // Zigzags down the glass in long strokes at heights 240, 130 and 40. Once the sound is heard,
    // the current stroke stops and the others are skipped.
    for (const Vec2 end : {Vec2{800, 240}, {130, 240}, {130, 130}, {800, 130}, {800, 40}, {130, 40}}) {
        if (!isClean()) driver.slide(end, 1, isClean);
    }
    driver.up();
    if (!isClean()) throw DriveError("the glass never comes clean");
}

void fill(Driver& driver) {
    waitUntilAtRest(driver, driver.find("AquariumClean_Pipe.png"));
    driver.down(kNozzleAtRest);
    // Pulls the pipe out over the tank and holds it there; the finger lifts only after the sound.
    driver.slide({700, 490}, 0.5f);
    driver.waitUntil("the tank to be full", driver.hears("Aquarium sound.mp3"));
    driver.up();
}

void decorate(Driver& driver) {
    for (int number = 1; number <= 6; ++number) {
        if (number == 4) turnPage(driver, true);
        // Spreads the items in two staggered rows: number 1 goes to (180, 150), number 2 to (300,
        // 283) and number 6 to (780, 283).
        const Vec2 spot{60 + 120 * float(number), number % 2 == 0 ? 283.0f : 150.0f};
        carry(driver, fmt::format("AquariumClean_Object_{}.png", number), spot);
    }
}

void stock(Driver& driver, const std::vector<int>& kinds) {
    driver.waitUntil("the fish", [&] { return driver.shows("AquariumClean_Fish_shadow.png"); });
    for (const int kind : kinds) {
        // Kinds 1 to 5 are on the first page and 6 to 10 on the second. The button is pressed for
        // every fish, even if the page stays the same.
        turnPage(driver, kind > 5);
        carry(driver, fmt::format("AquariumClean_Fish_{}.png", kind), {250 + 45 * float(kind), 220});
    }
}

void feed(Driver& driver) {
    const auto isFed = driver.hears("Wow the tank look superb.mp3");
    grab(driver, "AquariumClean_Fish_Food_can.png");
    // Swings the can between 340 and 820, four seconds each way. After eleven passes without the
    // sound it gives up.
    for (int pass = 0; !isFed(); ++pass) {
        if (pass > 10) throw DriveError("the feeding never ends");
        driver.slide({pass % 2 == 0 ? 340.0f : 820.0f, 590}, 4, isFed);
    }
    driver.up();
}

void play(Driver& driver) {
    closeHint(driver);
    brush(driver);
    fill(driver);
    decorate(driver);
    stock(driver, {1, 2, 6, 8, 10});
    feed(driver);
    waitForResult(driver);
}

}  // namespace pomvale::fish_tank_player

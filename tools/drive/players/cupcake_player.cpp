/*
 * Makes the cupcakes step by step, from pouring and mixing to frosting and garnishing. The steps
 * that move something share carry, which follows a path until the scene pauses input. That pause
 * is the sign that the drop has happened, so the steps that start with a press wait for input to
 * return.
 */
#include "drive/players/cupcake_player.h"

namespace pomvale::cupcake_player {
namespace {

constexpr int kIngredients = 3;
constexpr int kCups = 3;

/// Every drop pauses input, which is how the finger knows that it has arrived.
void carry(Driver& driver, const Node& thing, const std::vector<Vec2>& way) {
    const auto isDropped = [] { return !input().isEnabled(); };
    pickUp(driver, thing);
    for (const Vec2 point : way) {
        // A drop can happen halfway along a slide or before the last point. The slide then ends
        // early, and the points that remain are skipped.
        if (!isDropped()) driver.slide(point, 0.5f, isDropped);
    }
    if (!isDropped()) throw DriveError(thing.name() + " is not taken where it belongs");
    driver.up();
}

// Ingredients and fruits share one numbering on the panel, and the pictures count from 1: fruit 0
// is number 3, hence picture 4.
const Node& onPanel(Driver& driver, int number) {
    return *driver.findAll(fmt::format("CupCake_Panel_Tool_{}.png", number + 1)).back();
}

}  // namespace

void pour(Driver& driver, int ingredient) { carry(driver, onPanel(driver, ingredient), {{560, 380}}); }

void addFruit(Driver& driver, int fruit) { carry(driver, onPanel(driver, kIngredients + fruit), {{535, 320}}); }

void pressSwitch(Driver& driver) {
    driver.waitUntil("the switch", [&] { return input().isEnabled() && driver.shows("CupCake_MixtureSwitchOff.png"); });
    driver.down(Driver::centreOf(driver.find("CupCake_MixtureSwitchOff.png")));
}

void mix(Driver& driver, float seconds) {
    pressSwitch(driver);
    driver.wait(seconds);
    driver.up();
}

void fillCone(Driver& driver) {
    waitUntilAtRest(driver, driver.find("CupCake_Cream_Open.png"));
    carry(driver, driver.find("CupCake_Mixture_Bowl_Front_part.png"), {{743, 340}});
}

void frost(Driver& driver) {
    const Node& cone = driver.find("CupCake_Cream_Bottle_Part_1.png");
    for (int cup = 0; cup < kCups; ++cup) {
        // Each tap sets off pauses or movement, so the next cup has to wait until input is back
        // and the cone has no actions left.
        driver.waitUntil("the cone", [&] { return input().isEnabled() && !cone.hasActions(); });
        driver.tap(cone);
    }
}

void garnish(Driver& driver, int garnish, int cup) {
    const std::string jar = fmt::format("CupCake_Cake_{}.png", garnish + 1);
    driver.waitUntil("the jar", [&] { return driver.shows(jar); });
    // The spoon comes down from above, so as to pass no other cup.
    const float x = Driver::centreOf(*driver.findAll("CupCake_Cake_Cup.png").at(cup)).x + 60;
    // Goes up at the right, across at height 560, and down to 380 only above the chosen cup.
    carry(driver, driver.find(jar), {{880, 560}, {x, 560}, {x, 380}});
}

void play(Driver& driver) {
    closeHint(driver);
    for (int ingredient = 0; ingredient < kIngredients; ++ingredient) pour(driver, ingredient);
    addFruit(driver, randomBelow(8));
    mix(driver);
    fillCone(driver);
    frost(driver);
    for (int cup = 0; cup < kCups; ++cup) garnish(driver, randomBelow(5), cup);
    waitForResult(driver);
}

}  // namespace pomvale::cupcake_player

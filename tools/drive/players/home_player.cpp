/*
 * Works the menus by finding buttons by their pictures: from the splash to the home screen and
 * room 1, from a room through the level overlay to another place or day, and through the star
 * exchange to a purchase. A press waits until its button can be used, and the step around it then
 * waits for a scene, a picture or a short pause before the next press.
 */
#include "drive/players/home_player.h"

#include <algorithm>

#include "core/store_keys.h"

namespace pomvale::home_player {
namespace {

/// Taps a button as soon as input is on. Of several with this picture it takes the topmost that shows.
void press(Driver& driver, std::string_view picture) {
    // The search below uses its result unchecked, so it relies on this wait having seen the
    // picture.
    driver.waitUntil(picture, [&] { return input().isEnabled() && driver.shows(picture); });
    const auto buttons = driver.findAll(picture);
    driver.tap(
        **std::find_if(buttons.rbegin(), buttons.rend(), [](const Node* node) { return Driver::isSeen(*node); }));
}

void waitForDialog(Driver& driver) { driver.wait(0.3f); }

void waitForRoom(Driver& driver, int room) {
    driver.waitForScene(fmt::format("MainView{}", room));
    driver.wait(1);  // Room 1 may still be sliding in.
}

}  // namespace

void openHomeScreen(Driver& driver) {
    press(driver, "play_portrait.png");
    waitForHomeScreen(driver);
}

void waitForHomeScreen(Driver& driver) {
    driver.waitForScene("ZIVUDUZOVERIZIV");
    const Node& house = driver.find("zelmo_mainscreen.png");
    driver.waitUntil("the home screen to settle", [&] { return input().isEnabled() && !house.hasActions(); });
}

void pressPlay(Driver& driver) {
    press(driver, "img_play.png");
    waitForRoom(driver, 1);
}

void enterHouse(Driver& driver) {
    openHomeScreen(driver);
    pressPlay(driver);
}

void openLevelOverlay(Driver& driver) {
    press(driver, "Setting_2.png");
    driver.waitUntil(
        "the level overlay", [&] { return input().isEnabled() && driver.shows("house.png"); }, 2);
}

void goToRoom(Driver& driver, int room) {
    openLevelOverlay(driver);
    press(driver, fmt::format("phase{}.png", room));
    // Waiting for the loading screen first matters when the room asked for is the present one: its
    // scene name would match at once, before anything had changed.
    driver.waitForScene("LoadingScreen", 1);
    waitForRoom(driver, room);
}

void goHome(Driver& driver) {
    openLevelOverlay(driver);
    press(driver, "Setting_6.png");
    waitForHomeScreen(driver);
}

void startNewDay(Driver& driver) {
    openLevelOverlay(driver);
    press(driver, "next.png");
    waitForDialog(driver);
    press(driver, "done.png");
    // The day change must be seen first, since a new day begun in room 1 also ends there and the
    // old scene would pass for the new one.
    driver.waitForScene("DayChange", 2);
    waitForRoom(driver, 1);
}

void openStarExchange(Driver& driver) {
    press(driver, "SettingPnl_Star.png");
    driver.waitUntil(
        "the star exchange", [&] { return driver.shows("Item_popup.png"); }, 1);
}

void buy(Driver& driver, int item) {
    openStarExchange(driver);
    choose(driver, item);
    press(driver, "done.png");
    driver.wait(1.1f);
    // The store tells whether the sale went through, not the look of the page. On failure the star
    // exchange is left open.
    if (!store().getBool(keys::decoration(globals.Current_View, item))) {
        throw DriveError(fmt::format("item {} of room {} was not sold", item, globals.Current_View));
    }
    closeStarExchange(driver);
}

void choose(Driver& driver, int item) {
    constexpr Vec2 kPictureToPrice{25, -190};
    const Node& picture = driver.find(fmt::format("Purchase_Item_{}_{}.png", globals.WhichPhaseLayeropn, item));
    // The price is found by its offset from the picture: a picture centred on (300, 400) is tapped
    // at (325, 210).
    driver.tap(Driver::centreOf(picture) + kPictureToPrice);
    waitForDialog(driver);
}

void closeStarExchange(Driver& driver) {
    press(driver, "Item_CloseBtn.png");
    driver.wait(1.1f);  // The room's star and back key rest for a second.
}

}  // namespace pomvale::home_player

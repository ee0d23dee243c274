/*
 * Builds the music box and then fills its wheel. Six parts go from the panel to their outlines,
 * the last two are screws that are rubbed tight, and the wheel that then appears gets a cart on
 * each empty seat before it is rubbed too. Parts and carts are fetched by the same helper, which
 * turns the panel's page until the picture shows.
 */
#include "drive/players/music_box_player.h"

#include <algorithm>

namespace pomvale::music_box_player {
namespace {

constexpr Vec2 kPartGrip{0, -100};

void carry(Driver& driver, const std::string& picture, Vec2 fingerTarget) {
    const Node& panel = driver.find("Mb_Panel.png");
    waitUntilAtRest(driver, panel);
    // Only the panel's own children are searched, and the picture must be among them.
    const Node& item = **std::ranges::find(panel.children(), picture, &Node::name);
    while (!Driver::isSeen(item)) {
        const Node& down = driver.find("MB_PanelDown.png");
        // Pages down while that button is fully opaque, otherwise up.
        driver.tap(down.opacity() == kOpaque ? down : driver.find("MB_PanelUp.png"));
        driver.wait(0.7f);
    }
    carryTo(driver, item, fingerTarget, 0.6f);
}

}  // namespace

const Node& outline(const Driver& driver, int part) { return driver.find(fmt::format("MB_HintPart{}.png", part)); }

void carryPart(Driver& driver, int part, Vec2 point) {
    carry(driver, fmt::format("MB_MainPart{}.png", part), point + kPartGrip);
}

void fitPart(Driver& driver, int part) { carryPart(driver, part, outline(driver, part).position()); }

void rub(Driver& driver, Vec2 point, int moves) {
    driver.down(point);
    // The finger goes 10 to either side in turn. The first move covers 10 and each later one 20,
    // so 121 moves travel 2410.
    for (int move = 0; move < moves; ++move) driver.move(point + Vec2{move % 2 == 0 ? 10.0f : -10.0f, 0});
    driver.up();
}

void tighten(Driver& driver, int screw) {
    driver.waitUntil("the screw to settle", [&] { return outline(driver, screw).opacity() == 0; });
    rub(driver, outline(driver, screw).position(), 121);
}

void repair(Driver& driver) {
    for (int part = 1; part <= 6; ++part) fitPart(driver, part);
    for (const int screw : {5, 6}) tighten(driver, screw);
    driver.waitUntil("the wheel", [&] { return driver.shows("MB2_SwingPart2.png"); });
}

const Node& wheel(const Driver& driver) { return driver.find("MB2_SwingPart2.png"); }

std::vector<Vec2> emptySeats(const Driver& driver) {
    std::vector<Vec2> places;
    for (const auto& seat : wheel(driver).children()) {
        // A hidden seat is an empty one. The points are those of this moment and hold only while
        // the wheel stands still.
        if (!seat->isVisible()) places.push_back(seat->windowPosition());
    }
    return places;
}

void carryCart(Driver& driver, int cart, Vec2 point) { carry(driver, fmt::format("MB2_MainItem{}.png", cart), point); }

void play(Driver& driver) {
    closeHint(driver);
    repair(driver);

    int cart = 1;  // Every other one, so that both pages are used.
    for (const Vec2 seat : emptySeats(driver)) {
        carryCart(driver, cart, seat);
        driver.wait(0.6f);
        cart += 2;
    }
    driver.wait(2);
    rub(driver, wheel(driver).position(), 100);
    waitForResult(driver);
}

}  // namespace pomvale::music_box_player

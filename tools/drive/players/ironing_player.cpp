#include "drive/players/ironing_player.h"

namespace pomvale::ironing_player {
namespace {

constexpr const char* kUprightLine = "IronView_LineIndi1.png";
constexpr const char* kCrossLine = "IronView_LineIndi2.png";

/// It stays within the pant, which is the narrowest cloth.
constexpr std::array<Vec2, 6> kStrokes{{{430, 420}, {620, 420}, {620, 300}, {430, 300}, {430, 190}, {620, 190}}};

/// The lines blink, so it is their place that tells.
bool isLaid(const Driver& driver, std::string_view line) { return kWindowBox.contains(driver.find(line).position()); }

}  // namespace

void takeIron(Driver& driver) {
    // The first sprite of that picture is the eraser, behind the room.
    pickUp(driver, *driver.findAll("Iron.png").back());
}

void iron(Driver& driver) {
    const auto isFlat = [&] { return isLaid(driver, kUprightLine); };
    takeIron(driver);
    for (const Vec2 end : kStrokes) {
        if (!isFlat()) driver.slide(end, 0.6f, isFlat);
    }
    driver.up();
    if (!isFlat()) throw DriveError("the cloth never comes flat");
}

void fold(Driver& driver) {
    driver.wait(1.3f);
    driver.drag({400, 330}, {560, 330});
    driver.waitUntil("the next fold", [&] { return isLaid(driver, kUprightLine) || isLaid(driver, kCrossLine); });
    if (isLaid(driver, kUprightLine)) driver.drag({690, 330}, {550, 330});
    driver.waitUntil("the last fold", [&] { return isLaid(driver, kCrossLine); });
    driver.drag({540, 190}, {540, 380});
}

void play(Driver& driver) {
    closeHint(driver);
    while (!driver.hasResult()) {
        iron(driver);
        fold(driver);
        driver.waitUntil("another cloth or the result", [&] { return input().isEnabled() || driver.hasResult(); });
    }
}

}  // namespace pomvale::ironing_player

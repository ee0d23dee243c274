/*
 * Plays the grill game: it taps as pieces fly past the skewer until the brush appears, rubs the
 * three skewers with oil, then brings salt and afterwards pepper to each. A place is an index into
 * the tables of skewer and label positions, which therefore must keep the same order. Those
 * positions are turned from the layer's space into the window's before the finger goes there.
 */
#include "drive/players/grill_player.h"

namespace pomvale::grill_player {
namespace {

// In the space of the game's layer, which is squeezed.
constexpr float kSkewerX = 465;
constexpr std::array kPlaceX{438.0f, 590.0f, 252.0f};
constexpr std::array kLabelX{509.0f, 649.0f, 315.0f};
constexpr int kPlaces = int(kPlaceX.size());

/// From the start of a tap to its end, when a piece over the skewer is caught.
constexpr float kLeadFrames = 1;

/// Watches the pieces for a frame, to see how fast they fly.
bool isPieceComing(Driver& driver, const std::vector<const Node*>& pieces) {
    std::vector<float> before;
    for (const Node* piece : pieces) before.push_back(piece->x());
    // Exactly one frame passes here, so the change in x is a speed per frame. It is also what
    // moves the clock on in the caller's loop.
    driver.step();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const float speed = pieces[i]->x() - before[i];
        // A piece that went from 440 to 452 has speed 12 and is expected at 464, within 10 of the
        // skewer, so it counts. A change of 20 or more in one frame is not taken for flight.
        if (std::abs(speed) < 20 && std::abs(pieces[i]->x() + speed * kLeadFrames - kSkewerX) < 10) return true;
    }
    return false;
}

}  // namespace

void fillSkewers(Driver& driver) {
    std::vector<const Node*> pieces;
    for (int number = 1; number <= 15; ++number)
        pieces.push_back(&driver.find(fmt::format("food_movef{}.png", number)));

    const Node& brush = driver.find("food_Brush.png");
    for (const float end = driver.now() + 300; !Driver::isSeen(brush);) {
        if (driver.now() > end) throw DriveError("the skewers never fill");
        if (isPieceComing(driver, pieces)) driver.tap({kSkewerX, 100});
    }
}

void oil(Driver& driver, int place, int moves) {
    const auto overSkewer = [&](float y) { return driver.layer().toWindow({kPlaceX.at(place) + 50, y}); };
    pickUp(driver, driver.find("food_Brush.png"));
    for (int move = 0; move < moves && input().isEnabled(); ++move) {
        // The brush swings between y 310 and 550. A full swing takes about 31 moves, so the
        // default 100 moves make a little over three.
        driver.move(overSkewer(430 + 120 * std::sin(float(move) / 5)));
    }
    driver.up();
}

void shake(Driver& driver, Shaker shaker, int place, float seconds) {
    driver.waitForInput();
    const Vec2 icon = Driver::centreOf(driver.find(fmt::format("food_tool{}.png", int(shaker))));
    driver.drag(icon, driver.layer().toWindow({kLabelX.at(place), 515}), seconds);
}

void play(Driver& driver) {
    closeHint(driver);
    fillSkewers(driver);
    for (int place = 0; place < kPlaces; ++place) oil(driver, place);
    for (const Shaker shaker : {kSalt, kPepper}) {
        for (int place = 0; place < kPlaces; ++place) {
            shake(driver, shaker, place);
            driver.wait(3.2f);
        }
    }
    waitForResult(driver);
}

}  // namespace pomvale::grill_player

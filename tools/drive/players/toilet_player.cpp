/*
 * Plays the toilet mini-game in a fixed order: the cup is seated and pumped, the germs are
 * sprayed, the bowl is brushed and the handle is tapped. The steps share no state of their own,
 * but each relies on what the one before left on the screen. A tool's finger position is its aim
 * plus that tool's grip.
 */
#include "drive/players/toilet_player.h"

namespace pomvale::toilet_player {
namespace {

// From the working end of each tool to the finger.
constexpr Vec2 kCupGrip{0, 155};
constexpr Vec2 kSprayGrip{88, -120};
constexpr Vec2 kBrushGrip{80, -130};

constexpr const char* kCup = "TV_Cleaner.png";

}  // namespace

// Of the two sprites with one picture, the tray's comes first in the order of findAll and the
// hand's comes last.
const Node& inTray(const Driver& driver, std::string_view picture) { return *driver.findAll(picture).front(); }

const Node& inHand(const Driver& driver, std::string_view picture) { return *driver.findAll(picture).back(); }

void take(Driver& driver, std::string_view picture) { pickUp(driver, inTray(driver, picture)); }

void seatCup(Driver& driver) {
    take(driver, kCup);
    const Node& cup = inHand(driver, kCup);
    driver.slide(Driver::centreOf(driver.find("TV_Stuck_Big3.png")) + kCupGrip, 0.8f,
                 [&] { return driver.find("TV_Tick.png").hasActions(); });
    driver.up();
    // pump takes its grip from where the cup is, so the cup must have settled before this returns.
    waitUntilAtRest(driver, cup);
}

void pump(Driver& driver) {
    const Vec2 grip = Driver::centreOf(inHand(driver, kCup));
    driver.drag(grip, grip + Vec2{0, 170}, 0.8f);
}

void sprayGerms(Driver& driver) {
    take(driver, "TV_Spray.png");
    for (const Node* germ : driver.findByPrefix("Germs_")) {
        // A germ counts as hit once it runs an action or has begun to fade. One that was hit on
        // the way to another is passed over.
        const auto isHit = [&] { return germ->hasActions() || germ->opacity() != kOpaque; };
        if (!isHit()) driver.slide(Driver::centreOf(*germ) + kSprayGrip, 0.5f, isHit);
        if (!isHit()) throw DriveError("the spray misses " + germ->name());
    }
    driver.up();
}

void brush(Driver& driver) {
    take(driver, "TV_Brush.png");
    const auto isClean = driver.hears("Amazing.mp3");
    for (int stroke = 0; !isClean(); ++stroke) {
        if (stroke > 10) throw DriveError("the bowl never comes clean");
        // The strokes swing between left and right and step 40 in y each time: (330, 480), (710,
        // 440), (330, 400), and so on to (330, 80) for stroke 10, the last.
        const Vec2 end{stroke % 2 == 0 ? 330.0f : 710.0f, 480.0f - 40.0f * float(stroke)};
        driver.slide(end + kBrushGrip, 0.7f, isClean);
    }
    driver.up();
}

void flush(Driver& driver) {
    driver.waitUntil("the handle's ring", [&] { return driver.shows("Common_Indication_Round.png"); });
    driver.tap(driver.find("Common_Indication_Round.png"));
}

void play(Driver& driver) {
    closeHint(driver);
    seatCup(driver);
    pump(driver);
    sprayGerms(driver);
    brush(driver);
    flush(driver);
    waitForResult(driver);
}

}  // namespace pomvale::toilet_player

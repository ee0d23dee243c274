/*
 * Cleans a floor in four steps that build on each other: sweep the garbage to a pile, scoop it up,
 * empty the pan, and mop. Tools are held at a fixed offset from their working end, so targets are
 * given for that end and the grip is added. The steps watch the scene to learn when they are done,
 * by a piece's scale, the pan's box, or a sound.
 */
#include "drive/players/floor_player.h"

namespace pomvale::floor_player {
namespace {

// From the working end of each tool to the finger.
constexpr Vec2 kBroomGrip{60, 250};
constexpr Vec2 kPanGrip{80, 40};
constexpr Vec2 kMopGrip{-10, 125};

constexpr Vec2 kPile{346, 410};
constexpr Vec2 kBinMouth{390, 650};
constexpr Vec2 kBucket{910, 500};

void grab(Driver& driver, std::string_view tool) { pickUp(driver, driver.find(tool)); }

void carryPan(Driver& driver, Vec2 target) {
    grab(driver, "CV_Dust_Pan.png");
    const Node& pan = driver.find("CV_Dust_Pan.png");
    // The slide ends as soon as the pan covers the target, which may be before the finger has gone
    // the whole way.
    driver.slide(target + kPanGrip, 0.8f, [&] { return pan.box().contains(target); });
    driver.up();
}

void rinse(Driver& driver) {
    driver.slide(kBucket + kMopGrip, 0.6f);
    driver.up();
    // Letting go over the bucket gives up the mop, so it has to be grabbed again after the rinse.
    driver.wait(3.5f);
    grab(driver, "CV_Mop.png");
}

}  // namespace

void sweep(Driver& driver) {
    grab(driver, "CV_Broom.png");
    for (int number = 1; number <= 8; ++number) {
        const Node& piece = driver.find(fmt::format("CV_garbageObject{}.png", number));
        // A piece keeps its scale of 1 until it is swept up. Every stroke aims at where the piece
        // is now, so the broom follows it as it is pushed along.
        for (int strokes = 0; piece.scaleX() == 1; ++strokes) {
            if (strokes > 60) throw DriveError(piece.name() + " never reaches the pile");
            driver.slide(piece.position() + kBroomGrip, 0.2f);
        }
    }
    driver.up();
}

void scoop(Driver& driver) { carryPan(driver, kPile); }

void emptyPan(Driver& driver) { carryPan(driver, kBinMouth); }

void mop(Driver& driver, const std::function<void()>& afterGrab) {
    grab(driver, "CV_Mop.png");
    afterGrab();
    const Node& bubble = driver.find("CV_Bucket_popup.png");
    const auto isDone = driver.hears("Tool Entry & Exit 1.mp3");

    for (int row = 0; !isDone(); ++row) {
        if (row > 40) throw DriveError("the floor never comes clean");
        // Even rows go left and odd rows right, two at each height: rows 0 and 1 at 420, rows 2
        // and 3 at 340, down to 100 for rows 8 and 9. Row 10 starts again at 420.
        const Vec2 end{row % 2 == 0 ? 40.0f : 980.0f, 420.0f - 80.0f * float(row / 2 % 5)};
        driver.slide(end + kMopGrip, 1.5f, [&] { return isDone() || bubble.isVisible(); });
        // A slide ends early when the bubble asks for a rinse. Mopping then goes on with the next
        // row, and what was cut short is reached on a later round.
        if (!bubble.isVisible()) continue;
        rinse(driver);
        afterGrab();
    }
    driver.up();
}

void play(Driver& driver) {
    closeHint(driver);
    sweep(driver);
    scoop(driver);
    emptyPan(driver);
    mop(driver);
    waitForResult(driver);
}

}  // namespace pomvale::floor_player

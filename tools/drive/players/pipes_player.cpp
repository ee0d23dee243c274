/*
 * Solves the pipe puzzle from stored answers: it taps the pipes of one path until each has its
 * angle, waits for the wheel's sign, then circles the finger round the wheel until input goes off.
 */
#include "drive/players/pipes_player.h"

namespace pomvale::pipes_player {
namespace {

// The piece is an index among the pipes' siblings, and the angle must be from 0 to 359 to match.
struct Turn {
    std::size_t piece;
    int degrees;
};

/// Each ends with the piece under the inlet, so that no other way is whole before it.
const std::array<std::vector<Turn>, 3> kSolutions{{
    {{11, 90}, {10, 270}, {7, 90}, {4, 0}, {2, 90}, {1, 0}},
    {{12, 90}, {11, 270}, {8, 90}, {2, 90}, {1, 0}},
    {{13, 270}, {10, 180}, {11, 0}, {8, 90}, {2, 90}, {1, 0}},
}};

}  // namespace

const Node& piece(const Driver& driver, std::size_t number) {
    return *driver.find("PlumpingView_Pipe_5.png").parent()->children().at(number);
}

void turnTo(Driver& driver, std::size_t number, int degrees) {
    const Node& pipe = piece(driver, number);
    // Whole turns are dropped, so 450 degrees counts as 90. A pipe already right gets no tap.
    for (int taps = 0; std::lround(pipe.rotation()) % 360 != degrees; ++taps) {
        if (taps == 4) throw DriveError(fmt::format("pipe {} does not turn", number));
        driver.tap(pipe.windowPosition());
        driver.wait(0.25f);
    }
}

void start(Driver& driver) {
    closeHint(driver);
    driver.waitForInput();
}

void connect(Driver& driver, int path) {
    for (const Turn& turn : kSolutions.at(std::size_t(path - 1))) turnTo(driver, turn.piece, turn.degrees);
    driver.waitUntil("the wheel's sign", [&] { return driver.shows("PlumpingViewIndication.png"); });
}

void openValve(Driver& driver) {
    const Vec2 hub = Driver::centreOf(driver.find("PlumpingViewWheelNW.png"));
    driver.down(hub);
    for (int moves = 0; input().isEnabled(); ++moves) {
        if (moves > 300) throw DriveError("the valve never opens");
        // Steps of 6 degrees make a full circle in 60 moves, so the limit of 300 allows five
        // turns.
        const float angle = radians(-6 * float(moves));
        driver.move(hub + Vec2{std::cos(angle), std::sin(angle)} * 45);
    }
    driver.up();
}

void play(Driver& driver) {
    start(driver);
    connect(driver, 2);
    openValve(driver);
    waitForResult(driver);
}

}  // namespace pomvale::pipes_player

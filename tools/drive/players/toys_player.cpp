/*
 * Plays the toys mini-game in 13 turns, one for each toy. A turn waits for a shadow to come to
 * rest and carries the toy of the same number onto it.
 */
#include "drive/players/toys_player.h"

namespace pomvale::toys_player {
namespace {

constexpr int kToyCount = 13;
constexpr Vec2 kGrip{0, -80};

}  // namespace

// The pairs are looked up once, and then checked until one has both its sprites in sight and a
// shadow without actions. If several qualify, the highest number wins, as later pairs overwrite
// `match`.
Match waitForTurn(Driver& driver) {
    std::vector<Match> pairs;
    for (int number = 1; number <= kToyCount; ++number) {
        pairs.push_back(
            {&driver.find(fmt::format("toy_{}.png", number)), &driver.find(fmt::format("toyshadow_{}.png", number))});
    }
    driver.waitForInput();
    Match match{};
    driver.waitUntil("a shadow to land", [&] {
        for (const Match& pair : pairs) {
            if (Driver::isSeen(*pair.toy) && Driver::isSeen(*pair.shadow) && !pair.shadow->hasActions()) match = pair;
        }
        return match.toy != nullptr;
    });
    return match;
}

void carry(Driver& driver, const Node& toy, Vec2 point) { carryTo(driver, toy, point + kGrip, 0.5f); }

void playTurn(Driver& driver) {
    const Match match = waitForTurn(driver);
    carry(driver, *match.toy, Driver::centreOf(*match.shadow));
}

void play(Driver& driver) {
    closeHint(driver);
    for (int turn = 0; turn < kToyCount; ++turn) playTurn(driver);
    waitForResult(driver);
}

}  // namespace pomvale::toys_player

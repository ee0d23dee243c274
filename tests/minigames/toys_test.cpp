/*
 * Checks the game of putting toys onto their shadows over its thirteen turns. A turn is started by
 * waitForTurn, which yields the toy asked for and its shadow, and is finished by playTurn or by
 * carrying a toy by hand. The right and wrong sounds tell how a drop was judged, so they are
 * forgotten or counted around single drops. The tests also pin down what surrounds a drop: blocked
 * input, the way home and shadows that are still rising.
 */
#include <algorithm>

#include "drive/players/toys_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = toys_player;

constexpr const char* kRight = "toy put in shadow.mp3";
constexpr const char* kWrong = "wrong put.mp3";

/// The toy shadows and extra shadows that have risen from the box.
std::vector<const Node*> risenShadows(const Game& game) {
    // Starts from all nodes and drops those whose name has no shadow part, those out of sight, and
    // those below 500, which are still in the box or on their way up.
    std::vector<const Node*> shadows = game.nodes();
    std::erase_if(shadows, [](const Node* node) {
        return node->name().find("shadow_") == std::string::npos || !Driver::isSeen(*node) || node->y() < 500;
    });
    return shadows;
}

TEST(ToysGame, AddsDecoysTurnByTurnAndIsPlayedToItsStars) {
    for (const std::uint32_t seed : {1, 2, 3, 4}) {
        Game game({.seed = seed});
        game.beginPlay(kToysGame);
        std::vector<std::size_t> shadowCounts;
        for (int turn = 1; turn <= 13; ++turn) {
            player::waitForTurn(game);
            // Counted before the turn is played, since playing it sends the shadows away again.
            shadowCounts.push_back(risenShadows(game).size());
            player::playTurn(game);
        }
        waitForResult(game, 2.2f);
        // Turns 1 to 6 show the true shadow alone, turns 7 to 11 add one decoy, and the last two
        // add a second.
        EXPECT_THAT(shadowCounts, ElementsAre(1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3));
        EXPECT_EQ(game.timesHeard(kRight), 13);
        // One fewer than the turns, because nothing goes down between the last turn and the
        // result.
        EXPECT_EQ(game.timesHeard("toys down in box.mp3"), 12);
        game.expectHeardInOrder({kRight, "That's Great.mp3", "particle 2.mp3", "congratulations.mp3"});
        game.expectWin();
    }
}

TEST(ToysGame, AToyThatIsMissedOrWrongGoesBackWithOnePanelSound) {
    Game game;
    game.beginPlay(kToysGame);
    const auto [toy, shadow] = player::waitForTurn(game);
    // Any toy but the one asked for will do: the second, unless that is the right one, in which
    // case the fourth.
    const Node* other = &game.find(toy->name() == "toy_2.png" ? "toy_4.png" : "toy_2.png");
    const Vec2 centre = Driver::centreOf(*shadow);
    // The last covers the shadow's centre, but not the square below it.
    const Vec2 tooHigh = centre + Vec2{0, toy->box().height / 2 - 10};

    // Three ways to fail in the same turn: the right toy dropped far off, a wrong toy on the
    // shadow, and the right toy a little too high. Only the wrong toy earns the wrong sound.
    for (const auto& [dragged, point, isWrong] :
         {std::tuple{toy, Vec2{800, 650}, false}, {other, centre, true}, {toy, tooHigh, false}}) {
        const Vec2 home = dragged->position();
        game.forgetSounds();
        player::carry(game, *dragged, point);
        // Touches are blocked while the toy travels home, so it cannot be caught on the way.
        EXPECT_FALSE(input().isEnabled());
        game.wait(1.4f);
        EXPECT_LT(distance(dragged->position(), home), 1.5f);
        EXPECT_EQ(game.timesHeard("Panel Entry.mp3"), 1);
        // The flag compares as a number: one sound for the wrong toy, none for the others.
        EXPECT_EQ(game.timesHeard(kWrong), isWrong);
        EXPECT_EQ(game.timesHeard(kRight), 0);
    }
    // The three failures must leave the turn open, so the same toy can still be put right.
    player::playTurn(game);
    EXPECT_EQ(game.timesHeard(kRight), 1);
}

TEST(ToysGame, AShadowCountsOnlyOnceItHasRisen) {
    Game game;
    game.beginPlay(kToysGame);
    game.down(game.layer().toWindow({897, 538}));  // The first turn asks for the toy that lies here.
    // The toy is held over the place where shadows come up before any has arrived. Both points are
    // given in the layer's own coordinates and turned into window ones.
    game.move(game.layer().toWindow({515, 380}));
    game.waitUntil("a shadow to rise", [&] {
        // Between 450 and 490 a shadow is on its way but short of the 500 at which it counts as
        // risen, so dropping the toy now must be judged wrong.
        return std::ranges::any_of(game.findByPrefix("toyshadow_"),
                                   [](const Node* node) { return node->y() > 450 && node->y() < 490; });
    });
    game.up();
    EXPECT_EQ(game.timesHeard(kWrong), 1);
    EXPECT_EQ(game.timesHeard(kRight), 0);
}

TEST(ToysGame, TheBackKeyLeadsToThePlayroom) {
    Game game;
    game.beginPlay(kToysGame);
    player::waitForTurn(game);
    game.expectBackLeadsTo("MainView4");
    // Leaving in the middle of a turn must not carry blocked touches over into the playroom.
    EXPECT_TRUE(input().isEnabled());
    EXPECT_TRUE(globals.DirectViewOpen[5]);
}

}  // namespace
}  // namespace pomvale

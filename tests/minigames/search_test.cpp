/*
 * Checks the search game's rules: six finds win, a minute on the clock loses, and wrong taps eat
 * into that minute. Most tests open the game with start and then pick targets or decoys through
 * the player helpers, which scroll the table where needed. The clock, the table's position and the
 * finger carry over from step to step, so several checks depend on how much time the earlier picks
 * took. The first test needs no game at all and exercises the drawing of targets alone.
 */
#include <set>

#include "drive/players/search_player.h"
#include "minigames/common/chance.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = search_player;

constexpr const char* kTick = "Clock Timer.mp3";
constexpr const char* kBravo = "FV_WOW YOU FOUND ALL THE OBJECTS BRAVO.mp3";

// The extra second lets play get going, so the waits in the tests count from this point and not
// from the closing of the hint.
void start(Game& game) {
    game.beginPlay(kSearchGame);
    game.wait(1);
}

// The background's parent is the node that scrolls, so its x tells how far the table has been
// dragged.
const Node& table(const Game& game) { return *game.find("HS_bg.png").parent(); }

// Of 5, 5, 5, 9, 9, 12 the first value stays 5 and the repeats are replaced until all six differ.
// A fixed seed makes the hundred draws the same on each run.
TEST(SearchRules, RepeatedTargetsAreDrawnAgain) {
    seedRandom(1);
    for (int draw = 0; draw < 100; ++draw) {
        std::array targets{5, 5, 5, 9, 9, 12};
        random_array_check(targets, 25);
        EXPECT_EQ(targets[0], 5);
        EXPECT_EQ(std::set(targets.begin(), targets.end()).size(), targets.size());
    }
}

TEST(SearchGame, IsWonInEachLayout) {
    std::set<float> layouts;
    // Layouts are told apart by where the first shadow lies. Seeds that repeat a layout are
    // skipped, and three different ones must come up before seed 30.
    for (std::uint32_t seed = 1; layouts.size() < 3; ++seed) {
        ASSERT_LT(seed, 30u);
        Game game({.seed = seed});
        globals.Winner = true;  // Left by another game.
        game.begin(kSearchGame);
        if (!layouts.insert(game.find("HS_ObjectShadow1.png").x()).second) continue;

        // The bat is the one that can lie beyond the reach of a drag.
        closeHint(game);
        const Node& bat = game.find("HS_ObjectShadow6.png");
        player::pick(game, bat);
        game.wait(0.1f);
        // Either the bat was a target and is gone, or it was not and the wrong mark shows. Neither
        // happening would mean that the tap missed it.
        EXPECT_TRUE(!bat.isVisible() || game.shows("FV_wrongObj.png"));

        play(game);
        // No sounds are forgotten on the way, so the six finds include the bat if the pick above
        // took it.
        EXPECT_EQ(game.timesHeard("object tap sparkle.mp3"), 6);
        EXPECT_EQ(game.timesHeard(kBravo), 1);
        game.expectWin();
    }
}

TEST(SearchGame, IsLostAfterAMinuteAndHasNoBackKey) {
    Game game;
    start(game);
    // The key press must leave the game in its own scene.
    game.expectBackLeadsTo("FindingStuffView");
    game.wait(48);
    EXPECT_EQ(game.timesHeard("Let's win this game.mp3"), 4);
    EXPECT_EQ(game.timesHeard(kTick), 0);
    // 48 + 11.5 = 59.5 seconds after the key press the ticking has sounded eleven times and
    // nothing is decided; one more second brings the loss.
    game.wait(11.5f);
    EXPECT_EQ(game.timesHeard(kTick), 11);
    EXPECT_EQ(game.result(), "none");
    game.wait(1);
    game.expectLoss();
}

TEST(SearchGame, WrongTapsCostFiveSecondsEachDownToZero) {
    Game game;
    start(game);
    player::pick(game, *player::decoys(game).front());
    // One wrong tap takes the minute down to 55.
    EXPECT_TRUE(game.shows("55"));
    const float began = game.now();
    player::lose(game);
    // From 55, eleven taps of five seconds reach zero. Doing so in under 20 seconds shows that the
    // taps used the time up, not the clock, and the display must stop at 0.
    EXPECT_LT(game.now() - began, 20);
    EXPECT_TRUE(game.shows("0"));
    game.expectLoss();
}

TEST(SearchGame, TheTickingEndsWhenWrongTapsUseTheLastSecondsUp) {
    Game game;
    start(game);
    // The ticking has to be running before the time is used up, or its end would prove nothing.
    // The sounds are forgotten only after the loss, so that earlier ticks do not count.
    game.waitForSound(kTick, 60);
    player::lose(game);
    game.forgetSounds();
    game.wait(5);
    EXPECT_EQ(game.timesHeard(kTick), 0);
}

TEST(SearchGame, TheSixthFindStopsTheClock) {
    Game game;
    start(game);
    const auto targets = player::targets(game);
    for (int i = 0; i < 5; ++i) player::pick(game, *targets[i]);
    // The table is brought to the last target ahead of time, so that the pick made at the last
    // second needs no scrolling.
    player::reach(game, *targets[5]);
    game.waitUntil(
        "the last second", [&] { return game.shows("1"); }, 60);
    // If the clock ran on after this find, it would reach zero before the result opens and turn
    // the win into a loss.
    player::pick(game, *targets[5]);
    waitForResult(game);
    game.expectWin();
}

TEST(SearchGame, TheButtonShowsTheNextTargetEvenOutOfSightAndThenRecharges) {
    for (std::uint32_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 60u);
        Game game({.seed = seed});
        game.begin(kSearchGame);
        const auto targets = player::targets(game);
        // Only a seed whose first target starts outside the window will do, because the button
        // then has to scroll the table as well. The test returns after the first such seed.
        if (kWindowBox.contains(targets[0]->windowPosition())) continue;

        closeHint(game);
        game.wait(1);
        const Node& marker = *game.find("paint_arrow.png").parent();
        // Tells whether the button answered: the marker is visible 0.6 seconds after the tap.
        const auto ask = [&] {
            game.tap(game.find("HS_Search0.png"));
            game.wait(0.6f);
            return marker.isVisible();
        };
        EXPECT_TRUE(ask());
        EXPECT_EQ(marker.position(), targets[0]->position());
        EXPECT_TRUE(kWindowBox.contains(marker.windowPosition()));

        player::pick(game, *targets[0]);
        // Counted from the first tap, the second comes after 0.6 + 28 seconds plus the time of the
        // pick, and is refused. The third comes 0.6 + 1.5 seconds later and is answered, so a
        // refused tap must not restart the recharge.
        game.wait(28);
        EXPECT_FALSE(ask());
        game.wait(1.5f);
        EXPECT_TRUE(ask());
        EXPECT_EQ(marker.position(), targets[1]->position());
        return;
    }
}

TEST(SearchGame, TheTableScrollsWithinItsBoundsUpToTheLamp) {
    Game game;
    start(game);
    // Both drags are 700 long while the table can travel only from -281 to -44, so each one runs
    // into a bound and must stop exactly there.
    game.drag({200, 740}, {900, 740});
    EXPECT_EQ(table(game).x(), -44);
    game.drag({900, 740}, {200, 740});
    EXPECT_EQ(table(game).x(), -281);
    // The lamp can be tapped at this point only with the table at its far end. The two taps switch
    // it one way and back.
    game.tap({960, 545});
    EXPECT_TRUE(game.shows("HS_lamp0.png"));
    game.tap({960, 545});
    EXPECT_TRUE(game.shows("HS_lamp1.png"));
}

TEST(SearchGame, ATouchThatOutlastsALockDoesNotJerkTheTable) {
    Game game;
    start(game);
    player::pick(game, *player::decoys(game).front());
    const float before = table(game).x();
    // The finger comes down while the wrong pick still blocks touches, and is held until the block
    // is over. The table may then follow the three units of the slide, but must not make up for
    // anything before it.
    game.down({150, 740});
    game.wait(1.1f);
    game.slide({153, 740}, 0.1f);
    EXPECT_NEAR(table(game).x(), before, 4);
}

}  // namespace
}  // namespace pomvale

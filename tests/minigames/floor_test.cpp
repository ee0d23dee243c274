/*
 * Plays the floor game, where the floor is swept, the dirt is scooped up and binned, and the mop
 * finishes the work. `playUpToMopping` runs the first steps in the order the game demands. The
 * tests check the payment, the ways out, the area the mop cleans, and that a tool busy with its
 * own movement can't be taken.
 */
#include "drive/players/floor_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = floor_player;

void playUpToMopping(Game& game) {
    game.beginPlay(kFloorGame);
    player::sweep(game);
    player::scoop(game);
    player::emptyPan(game);
}

TEST(FloorGame, IsPlayedToItsStars) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Game game({.seed = seed});
        game.begin(kFloorGame);
        play(game);
        game.expectHeardInOrder({"Hey the floor is dirty,Let's clean it.mp3", "Clean the floor with the broom.mp3",
                                 "cleaning brush.mp3", "Collect the garbage and put in the dustbin.mp3",
                                 "Dust Pick Pan.mp3", "put in dust bin.mp3", "Now mop the floor.mp3", "mop sweep.mp3",
                                 "particle 2.mp3", "congratulations.mp3"});
        EXPECT_EQ(game.timesHeard("mop dip in water.mp3"), 2 * 3);
        game.expectWin();
    }
}

TEST(FloorGame, AWinIsPaidOnceThoughItIsReplayedAndTheReplayLeft) {
    Game game;
    game.begin(kFloorGame);
    const int before = game.balance();
    play(game);
    const Node& replay = game.find("rply.png");
    // The popup is still moving in when the game is won, and a tap aimed at a moving button could
    // miss.
    waitUntilAtRest(game, *replay.parent());
    game.waitForInput();
    game.tap(replay);
    // Both conditions are needed: the old button is gone, and the change of scene is over, so the
    // next taps reach the new round.
    game.waitUntil("the replay", [&] { return game.findAll("rply.png").empty() && !director().isChangingScene(); });
    closeHint(game);
    game.wait(2);
    game.tap(game.find("back.png"));
    game.waitForScene("MainView2");
    game.wait(3);
    // Three for the win and nothing for the unfinished replay.
    EXPECT_EQ(game.balance(), before + 3);
}

TEST(FloorGame, HasABackButtonButNoBackKey) {
    Game game;
    game.beginPlay(kFloorGame);
    game.wait(2);
    // The key leaves the scene as it is, and only the button below leads out.
    game.expectBackLeadsTo("CleanView");
    game.tap(game.find("back.png"));
    game.waitForScene("MainView2", 1);
    EXPECT_TRUE(globals.DirectViewOpen[1]);
}

TEST(FloorGame, DirtGoesWhereTheMopPasses) {
    Game game({.draws = true});
    playUpToMopping(game);
    game.wait(9);
    const Image before = game.screenshot();
    game.drag(Driver::centreOf(game.find("CV_Mop.png")), {200, 250});
    const Image after = game.screenshot();

    // Within the span from 400 to 700, more than half of row 125 must change and nothing of row
    // 350, so the mop cleans below the finger's end point at 250 and not above it.
    EXPECT_GT(changedInRow(before, after, 125, 400, 700), 150);
    EXPECT_EQ(changedInRow(before, after, 350, 400, 700), 0);
}

TEST(FloorGame, ThePanCannotBeTakenWhileItScoopsOrTips) {
    Game game;
    game.beginPlay(kFloorGame);
    player::sweep(game);
    game.wait(4);

    // Holding the pan still for a beat of its pulse leaves it ready to be taken again.
    for (const Vec2 target : {Vec2{426, 450}, Vec2{470, 690}}) {
        // Taken twice, once for the scooping and once for the bin, since the pan moves by itself
        // after each release.
        game.down(Driver::centreOf(game.find("CV_Dust_Pan.png")));
        game.wait(1.1f);
        game.move(target);
        game.up();
        game.forgetSounds();
        game.pester(game.find("CV_Dust_Pan.png"), 0.9f);
        EXPECT_EQ(game.timesHeard(kPickSound), 0);
        game.wait(1.3f);
    }
}

TEST(FloorGame, TheLeavingMopCannotBeTaken) {
    Game game;
    playUpToMopping(game);
    game.wait(9);

    // As with the pan, a still hold leaves the mop ready to be taken again.
    const auto holdStill = [&] { game.wait(1.1f); };
    player::mop(game, holdStill);
    // The pick sounds of the mopping itself are dropped, so that only a grab of the leaving mop
    // would be counted.
    game.forgetSounds();
    game.pester(game.find("CV_Mop.png"), 0.8f);
    EXPECT_EQ(game.timesHeard(kPickSound), 0);
    waitForResult(game);
}

}  // namespace
}  // namespace pomvale

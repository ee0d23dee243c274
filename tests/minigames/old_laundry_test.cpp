/*
 * Washes two loads and hangs them up in the old laundry scene, which is entered by the name of its
 * scene. Each load goes through the same steps: into the machine, detergent, run, out again; then
 * the cloths of both baskets are hung on the clips. The tests check that each step opens only when
 * its turn comes, that things dropped astray return, and that moves made during an animation still
 * end well. They depend on this order, since a basket, a bottle or the door reacts only at its own
 * stage.
 */
#include "drive/players/old_laundry_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = old_laundry_player;
using player::kClips;
using player::kColours;
using player::kDoor;
using player::kWhites;

void start(Game& game) {
    jumpToScene(game, "WashingView");
    closeHint(game);
}

/// The whites go first here, and the colours in the player's own game.
void washBoth(Game& game) {
    start(game);
    player::openDoor(game);
    player::wash(game, kWhites);
    player::wash(game, kColours);
}

// A touch counts as picking something up if it sounds "Tap button.mp3", so a test can probe a
// point without knowing which node lies there.
bool picksSomething(Game& game, Vec2 point) { return game.picksSomething(point, "Tap button.mp3"); }

TEST(OldLaundry, IsPlayedToItsEndWhateverGameCameBefore) {
    for (const GameId before : {kFloorGame, kWashingGame}) {
        Game game({.seed = std::uint32_t(before)});
        jumpToGame(game, before);
        jumpToScene(game, "WashingView");
        // Whatever the earlier game sounded is dropped here, so the two lines expected zero times
        // below are counted in this scene alone.
        game.forgetSounds();
        play(game);
        game.expectHeardInOrder(
            {"AW THE BIN HAS THE COLOR CLOTHES .mp3", "THE OTHER BIN HAS WHITE CLOTHES .mp3",
             "PUT THE COLORED CLOTHES IN THE WASHING MACHINE.mp3", "ADD SOME DITERGENT FOR COLOR CLOTHES .mp3",
             "SWITCH ON THE MACHINE .mp3", "WAIT FOR SOMETIME.mp3", "HEY IT'S DONE .mp3",
             "TIME TO PUT THE WHITE CLOTHES IN THE WASHING MACHINE .mp3", "ADD THE DETERGENT FOR WHITE CLOTHES .mp3",
             "SWITCH ON THE MACHINE .mp3", "HEY IT'S DONE .mp3", "WOW ALL THE CLOTHES ARE SO CLEAN .mp3",
             "CLIP THE CLOTHES PROPERLY .mp3", "ALL THE LOUNDRY IS OVER .mp3", "GREAT WORK.mp3"});
        EXPECT_EQ(game.timesHeard("clip.mp3"), 12);
        EXPECT_EQ(game.timesHeard("Clean the floor with the broom.mp3"), 0);
        EXPECT_EQ(game.timesHeard("So first ,Let a seperate the clothes now.mp3"), 0);
        EXPECT_TRUE(globals.Winner);
        EXPECT_THAT(game.loops(), IsEmpty());
        EXPECT_FALSE(game.shows("WashingView_Rope.png"));
        // The end is shown by globals.Winner alone; this scene leaves no result behind.
        EXPECT_EQ(game.result(), "none");
        game.expectBackLeadsTo("WashingView");
    }
}

TEST(OldLaundry, APileComesOutOnlyOnceItIsWashed) {
    Game game;
    start(game);
    EXPECT_FALSE(picksSomething(game, {134, 90})) << "the corner of the white pile, before the door is open";
    player::openDoor(game);
    player::putIn(game, kWhites);
    game.wait(2);
    // With the whites inside but no detergent added, neither the door nor anything of the coloured
    // load may respond. Pouring alone does not release the pile either; the machine has to run
    // first.
    EXPECT_FALSE(picksSomething(game, kDoor));
    EXPECT_FALSE(picksSomething(game, kColours.basket));
    EXPECT_FALSE(picksSomething(game, kColours.bottle));
    player::pour(game, kWhites);
    EXPECT_FALSE(picksSomething(game, kDoor));
    player::runMachine(game);
    EXPECT_TRUE(picksSomething(game, kDoor));
}

TEST(OldLaundry, WhatIsDroppedAstrayGoesBackAndCanBeTakenAgain) {
    Game game;
    const auto dropAstray = [&](Vec2 from, std::string_view picture) {
        // The wait lets the previous step come to rest, because the position read next is taken as
        // the home to which the thing must return.
        game.wait(2.5f);
        const Vec2 home = game.find(picture).position();
        game.forgetSounds();
        game.drag(from, {900, 100});
        game.wait(0.7f);
        // Without this count the test could pass on a thing that was never lifted, since that too
        // would be found at home.
        EXPECT_EQ(game.timesHeard("Tap button.mp3"), 1) << picture;
        EXPECT_TRUE(game.shows(picture));
        EXPECT_LT(distance(game.find(picture).position(), home), 1) << picture;
    };
    start(game);
    player::openDoor(game);
    dropAstray(kWhites.basket, "WashingView_Dirty_Cloth_B & W_1.png");
    // Each regular step after a stray drop handles the same thing again, which proves that it can
    // still be taken.
    player::putIn(game, kWhites);
    dropAstray(kWhites.bottle, "WashingView_Detergent_Bottle_0.png");
    player::pour(game, kWhites);
    player::runMachine(game);
    dropAstray(kDoor, "WashingView_Dirty_Cloth_B & W.png");
    player::takeOut(game, kWhites);
    player::wash(game, kColours);
    dropAstray(kWhites.basket, "WashingView_Use_Big_White_Cloth_1.png");
    player::hangFrom(game, 0);
}

TEST(OldLaundry, AFilledClipTakesNoSecondCloth) {
    Game game;
    washBoth(game);
    player::hang(game, kWhites, 0);

    // For a moment the coloured basket's hand is still at the second clip. While the cloth taken there is held, the
    // first clip's hand goes back to the white basket.
    game.down(kClips[1]);
    game.wait(2);
    game.slide(kWhites.basket, 0.2f);
    game.up();
    game.wait(2);
    // Still only the cloth hung by the first call: the one released over the white basket must not
    // have been clipped anywhere. Hanging then goes on from clip 1 to show that the game is not
    // stuck.
    EXPECT_EQ(game.timesHeard("clip.mp3"), 1);
    player::hangFrom(game, 1);
}

TEST(OldLaundry, AClothTakenWhileTheLineSlidesInStillFindsItsClip) {
    Game game;
    washBoth(game);
    for (int clip = 0; clip < 3; ++clip) player::hang(game, kWhites, clip);
    // The wait is timed to fall within the slide that follows the third white cloth. The drag then
    // aims at the place where the first clip will come to rest.
    game.wait(1.75f);
    game.drag(kColours.basket, kClips[0]);
    game.wait(1);
    // Three white cloths and the coloured one taken during the slide.
    EXPECT_EQ(game.timesHeard("clip.mp3"), 4);
}

}  // namespace
}  // namespace pomvale

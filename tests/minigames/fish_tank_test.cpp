/*
 * Takes the fish tank game through its steps of brushing, filling, decorating, stocking and
 * feeding, and checks what may be touched at each of them. The steps have a fixed order, so the
 * `playUpTo` helpers build on one another and a test starts at the step it is about. Most checks
 * read positions, sounds and levels from the scene, and one compares pixels of two screenshots.
 */
#include <algorithm>

#include "core/skeleton_animation.h"
#include "drive/players/fish_tank_player.h"
#include "engine/progress_bar.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = fish_tank_player;

constexpr const char* kCan = "AquariumClean_Fish_Food_can.png";

void playUpToItems(Game& game) {
    game.beginPlay(kFishTankGame);
    player::brush(game);
    player::fill(game);
}

void playUpToFish(Game& game) {
    playUpToItems(game);
    player::decorate(game);
}

// Fish that swim are skeletons placed directly in the layer. The pointer cast gives null for the
// other children, which are skipped, so a fish that missed the tank is not in the list.
std::vector<const SkeletonNode*> fishInTank(const Game& game) {
    std::vector<const SkeletonNode*> fish;
    for (const auto& child : game.layer().children()) {
        if (const auto* skeleton = dynamic_cast<const SkeletonNode*>(child.get())) fish.push_back(skeleton);
    }
    return fish;
}

/// Taps what shows of a thing, on every other frame, and expects that it is never taken.
void expectOutOfPlay(Game& game, std::string_view picture) {
    game.forgetSounds();
    // Runs on the game's clock, which the taps themselves move forward.
    for (const float end = game.now() + 0.4f; game.now() < end;) {
        // A tool that is leaving may be partly outside the window, so the tap goes to the middle
        // of the part still inside.
        game.tap(game.find(picture).windowBox().clipped(kWindowBox).centre());
    }
    EXPECT_EQ(game.timesHeard(kPickSound), 0) << picture;
}

TEST(FishTankGame, IsPlayedToItsStars) {
    Game game;
    game.begin(kFishTankGame);
    play(game);
    game.expectHeardInOrder({"Use the brush to clean the tank.mp3", "brush.mp3", "That looks stunning.mp3",
                             "Fill the water.mp3", "HMM FRESH WATER .mp3", "Nice.mp3",
                             "Add the items into the aquerium.mp3", "Water splash.mp3", "That's Great.mp3",
                             "Put the fishes into the tank.mp3", "Good Job.mp3", "Nice.mp3",
                             "AHA THE FISH AQUARIUM IS READY .mp3", "Feed the fish.mp3", "Good One.mp3", "Fish_Eat.mp3",
                             "Wow the tank look superb.mp3", "particle 2.mp3", "congratulations.mp3"});
    EXPECT_EQ(game.findAll("AquariumClean_Fish_Food.png").size(), 25u);
    game.expectWin();
}

TEST(FishTankGame, DirtGoesWhereTheBrushPasses) {
    Game game({.draws = true});
    game.beginPlay(kFishTankGame);
    player::grab(game, "AquariumClean_Brush.png");
    const Image before = game.screenshot();
    // Moves aside quickly and then sweeps across at height 220. The point at height 300 must
    // change and the one at 150 must not, so the bristles work above the finger.
    game.slide({900, 220}, 0.1f);
    game.slide({150, 220}, 0.5f);
    game.up();
    const Image after = game.screenshot();
    EXPECT_NE(pixelAt(before, {500, 300}), pixelAt(after, {500, 300}));
    EXPECT_EQ(pixelAt(before, {500, 150}), pixelAt(after, {500, 150}));
}

TEST(FishTankGame, WaterRisesOnlyWhileThePipeIsHeldOverTheTank) {
    Game game;
    game.beginPlay(kFishTankGame);
    player::brush(game);
    game.wait(2.5f);
    const auto& water = dynamic_cast<const ProgressBar&>(*game.findAll("AquariumClean_Water.png").front());

    game.down({900, 410});
    // At 700 the water rises by 20 in two seconds, at 960 the pipe is beside the tank and the
    // level stays, and at 100 it rises to 40. The extra 0.05 seconds let the last step finish.
    for (const auto& [x, level] : {std::pair{700.0f, 20}, {960.0f, 20}, {100.0f, 40}}) {
        game.move({x, 300});
        game.wait(2.05f);
        EXPECT_EQ(water.percentage(), level);
    }
    game.up();
    game.wait(2);
    EXPECT_EQ(water.percentage(), 40);
    EXPECT_THAT(game.loops(), IsEmpty());
    game.expectBackLeadsTo("MainView5");
}

TEST(FishTankGame, NothingCanBeTakenOnceItsStepIsDone) {
    Game game;
    game.beginPlay(kFishTankGame);
    player::brush(game);
    // Tried directly after each step, while the tool may still be on its way out and could be
    // caught.
    expectOutOfPlay(game, "AquariumClean_Brush.png");
    player::fill(game);
    expectOutOfPlay(game, "AquariumClean_Pipe.png");
    player::decorate(game);
    expectOutOfPlay(game, "AquariumClean_Object_1.png");
    player::stock(game, {3, 3, 3, 3, 3});
    expectOutOfPlay(game, "AquariumClean_Fish_1.png");
    player::feed(game);
    expectOutOfPlay(game, kCan);
    waitForResult(game);
}

TEST(FishTankGame, WhatMissesTheTankGoesBackToItsOwnPage) {
    Game game;
    playUpToItems(game);
    // A dropped thing has to return to its page and not merely to its place: it disappears when
    // the page is turned and comes back, at the panel beyond 900, when the page is turned back.
    const auto dropAndTurnPage = [&](std::string_view picture, Vec2 spot) {
        player::grab(game, picture);
        game.slide(spot, 0.3f);
        game.up();
        game.tap(game.find("Panel_DOWN.png"));
        game.wait(1);
        EXPECT_FALSE(game.shows(picture));
        game.tap(game.find("Panel_UP.png"));
        game.wait(1);
        EXPECT_TRUE(game.shows(picture));
        EXPECT_GT(game.find(picture).x(), 900);
    };
    dropAndTurnPage("AquariumClean_Object_1.png", {500, 295});
    player::decorate(game);
    dropAndTurnPage("AquariumClean_Fish_1.png", {500, 280});
    EXPECT_THAT(fishInTank(game), IsEmpty());
}

TEST(FishTankGame, FishSwimOnInTheTankAndEatThreePelletsEach) {
    Game game({.seed = 2});
    playUpToFish(game);
    player::stock(game, {4, 5, 7, 8, 9});
    const auto fish = fishInTank(game);
    ASSERT_EQ(fish.size(), 5u);

    // Fifteen pellets and two to spare, which leaves the game unfinished.
    player::grab(game, kCan);
    game.move({600, 590});
    game.wait(17.5f);
    game.up();
    game.wait(60);
    // An eaten pellet stays in the scene with opacity 0, so this counts what 5 fish ate at 3 each.
    // The other 2 pellets remain visible.
    EXPECT_EQ(std::ranges::count(game.findAll("AquariumClean_Fish_Food.png"), 0, &Node::opacity), 15);

    for (int second = 0; second < 20; ++second) {
        game.wait(1);
        for (const SkeletonNode* each : fish) {
            // Watched for 20 seconds after the meal, as a fish that drifts out or a queue that
            // keeps growing would show only with time.
            EXPECT_TRUE((Rect{179, 100, 602, 227}).contains(each->position()));
            EXPECT_FLOAT_EQ(each->scaleY(), 1);
            EXPECT_THAT(each->queueLength(kCharacterTrack), testing::Le(5u)) << "one chain of blinks feeds the track";
        }
    }
}

TEST(FishTankGame, TheCanStaysWithinReach) {
    Game game;
    playUpToFish(game);
    player::stock(game, {1, 1, 1, 1, 1});
    player::grab(game, kCan);
    // Drops the can in the upper left, towards the back button. It must come to rest inside the
    // window and clear of that button, or the child would leave when reaching for it.
    game.move({0, 760});
    game.up();
    game.wait(0.55f);
    EXPECT_TRUE(kWindowBox.contains(Driver::centreOf(game.find(kCan))));
    EXPECT_FALSE(game.find(kCan).windowBox().overlaps(game.find("back.png").windowBox()));
}

TEST(FishTank, TheGlassGoesBackBehindTheHandWhenTheTankIsFull) {
    Game game;
    playUpToItems(game);
    game.wait(3);
    EXPECT_LT(game.find("AquariumClean_fishbowl_5.png").z(), game.find("Iron_Hand.png").z());
}

}  // namespace
}  // namespace pomvale

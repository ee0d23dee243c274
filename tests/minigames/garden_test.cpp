/*
 * Plays the garden game through raking, digging, sowing and watering until the flowers bloom. The
 * helpers bring a game to the sowing or the watering, the latter with the pot already held,
 * because growth depends on where the pot is and for how long. The tests then look at single
 * plants by their scale and visibility, and at tools that must refuse a grab while they are out of
 * turn or moving.
 */
#include "drive/players/garden_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = garden_player;
using player::kHoles;
using player::kPotGrip;

void playUpToSowing(Game& game) {
    game.beginPlay(kGardenGame);
    player::rake(game);
    player::dig(game);
    game.waitForSound("Pick up your favorite flower seeds.mp3");
    // The packets are not ready the moment the line begins, so the helper waits a little before
    // anything is taken.
    game.wait(1.1f);
}

/// Returns with the pot in hand.
void playUpToWatering(Game& game, const std::array<int, 3>& packets = {1, 2, 3}) {
    playUpToSowing(game);
    player::sow(game, packets);
    player::grab(game, "GardenViewWater_Pot.png");
}

/// In the order of the holes.
std::vector<std::string> flowers(const Game& game) {
    std::vector<std::string> names;
    // Flowers that have not bloomed are in the scene but not seen, so the list is empty until the
    // first one opens.
    for (const Node* node : game.findByPrefix("GardenViewFlower_")) {
        if (Driver::isSeen(*node)) names.push_back(node->name());
    }
    return names;
}

TEST(GardenGame, IsPlayedToItsStars) {
    for (const std::uint32_t seed : {1, 2}) {
        Game game({.seed = seed});
        game.begin(kGardenGame);
        play(game);
        game.expectHeardInOrder({"Pick up those leaves.mp3", "Garden rake.mp3", "Use the showel for diging.mp3",
                                 "soil pick in shovel.mp3", "Pick up your favorite flower seeds.mp3", "Bee SFX.mp3",
                                 "Put the seeds into the hole.mp3", "seeds.mp3", "Time to grow some flowers.mp3",
                                 "water can water pour.mp3", "Very nice flowers.mp3", "congratulations.mp3"});
        EXPECT_THAT(flowers(game),
                    ElementsAre("GardenViewFlower_1.png", "GardenViewFlower_5.png", "GardenViewFlower_3.png"));
        game.expectWin();
    }
}

TEST(GardenGame, TheBackKeyClosesTheHintAndThenLeaves) {
    Game game;
    game.begin(kGardenGame);
    game.wait(5);
    // The open hint holds back the first instruction, which follows within a second once the back
    // key has closed it. Only the next press leaves.
    EXPECT_EQ(game.timesHeard("Pick up those leaves.mp3"), 0);
    game.expectBackLeadsTo("GardenView");
    game.waitForSound("Pick up those leaves.mp3", 1);
    game.expectBackLeadsTo("MainView6");
}

TEST(GardenGame, AToolCannotBeTakenBeforeItsStep) {
    Game game;
    game.beginPlay(kGardenGame);
    game.forgetSounds();
    const Vec2 edge{1020, 400};
    // Makes sure that the point lies on the tool, since tapping beside it would prove nothing.
    ASSERT_TRUE(game.find("GardenViewRaksh_Fan.png").box().contains(edge));
    game.pester(edge, 1.6f);
    EXPECT_EQ(game.timesHeard(kPickSound), 0);
    game.waitForSound("Pick up those leaves.mp3", 0.5f);
}

TEST(GardenGame, APacketGoesBackUnlessItIsOnAnEmptyHole) {
    Game game;
    playUpToSowing(game);
    player::carryPacket(game, 6, kHoles[0]);
    game.wait(3.1f);
    // The first hole already has its seeds and the second target is no hole at all. Either way the
    // packet returns to its place, and the seeds were heard only once.
    for (const Vec2 target : {kHoles[0], Vec2{200, 600}}) {
        player::carryPacket(game, 6, target);
        game.wait(2);
        EXPECT_EQ(game.find("GardenViewseed_package_6.png").position(), (Vec2{947, 251}));
    }
    EXPECT_EQ(game.timesHeard("seeds.mp3"), 1);
}

TEST(GardenGame, QuickPagingLeavesOnePageShowing) {
    Game game;
    playUpToSowing(game);
    // The second tap comes while the page is still turning. Packets 1 to 3 must show and 4 to 6
    // must not.
    game.tap(game.find("GardenView_Panel_DOWN.png"));
    game.tap(game.find("GardenView_Panel_UP.png"));
    game.wait(0.5f);
    for (int packet = 1; packet <= 6; ++packet)
        EXPECT_EQ(game.shows(fmt::format("GardenViewseed_package_{}.png", packet)), packet <= 3) << packet;
}

// A hint that the back key has closed stays in the scene, and switches input on every three seconds.
TEST(GardenGame, ABusyShovelOrPacketCannotBeTakenWhenAPauseEndsEarly) {
    Game game;
    game.beginPlay(kGardenGame);
    player::rake(game);
    const auto expectBusy = [&](Vec2 point) {
        game.wait(0.3f);
        game.forgetSounds();
        // Stands in for the hint that switches input on too early. The tool itself has to refuse
        // the tap, as the pause no longer protects it.
        enableInput();
        game.tap(point);
        EXPECT_EQ(game.timesHeard(kPickSound), 0);
    };

    const Node& shovel = game.find("GardenViewfawda.png");
    for (const Vec2 hole : kHoles) {
        player::grab(game, shovel.name());
        game.move(hole + player::kShovelGrip);
        game.up();
        expectBusy(hole + Vec2{40, 120});
        game.wait(2);
        // The shovel must be upright again before the next hole, so that one dig leaves no tilt
        // for the next.
        EXPECT_NEAR(shovel.rotation(), 0, 0.01f);
    }
    player::carryPacket(game, 1, kHoles[0]);
    expectBusy({947, 525});
}

TEST(GardenGame, BeesThatWereTappedAwayBeforeTheirFlightDoNotBuzz) {
    Game game;
    game.beginPlay(kGardenGame);
    // The taps land in the corner where the bees wait, so they are gone before the step that would
    // start their buzz.
    game.tap({5, 5});
    game.tap({5, 5});
    player::rake(game);
    player::dig(game);
    game.waitForSound("Pick up your favorite flower seeds.mp3");
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST(GardenGame, OnlyTheWateredPlantGrowsAndItStopsWhenThePotIsLetGo) {
    Game game;
    playUpToWatering(game);
    const auto middlePlants = game.findAll("Flower_Plant2.png");
    const auto lastPlants = game.findAll("Flower_Plant3.png");
    // The grip is the distance from the finger to the spot being watered, so the sum puts the
    // water on the hole.
    game.move(kHoles[0] + kPotGrip);
    game.wait(2);
    game.up();
    game.wait(2);
    // Two seconds of water have brought the second picture to its full size. Two more without
    // water have started nothing, and the other holes have no plant.
    EXPECT_NEAR(middlePlants[0]->scaleX(), 0.8f, 0.01f);
    EXPECT_NEAR(middlePlants[0]->scaleY(), 1.0f, 0.01f);
    EXPECT_FALSE(Driver::isSeen(*middlePlants[1]));
    EXPECT_FALSE(Driver::isSeen(*lastPlants[0]));

    player::grab(game, "GardenViewWater_Pot.png");
    game.move(kHoles[0] + kPotGrip);
    game.wait(2.5f);
    EXPECT_FALSE(Driver::isSeen(*middlePlants[0]));
    // Growth goes on from where it stopped: the third picture has replaced the second and is at
    // three quarters of its height, with the flower due shortly.
    EXPECT_NEAR(lastPlants[0]->scaleY(), 0.75f, 0.01f);
    EXPECT_THAT(flowers(game), IsEmpty());
    game.waitForSound("Wow those are beautiful flowers.mp3", 0.6f);
}

TEST(GardenGame, ThePotStaysWithinReach) {
    Game game;
    playUpToWatering(game);
    // Let go in the corner by the back button, the pot must stay inside the window without
    // covering that button.
    game.move({0, 767});
    game.up();
    const Node& pot = game.find("GardenViewWater_Pot.png");
    EXPECT_TRUE(kWindowBox.contains(Driver::centreOf(pot)));
    EXPECT_FALSE(pot.windowBox().overlaps(game.find("back.png").windowBox()));
}

TEST(GardenGame, AFlowerStaysUprightHoweverLongItSways) {
    Game game;
    playUpToWatering(game, {1, 2, 3});
    game.move(kHoles[1] + kPotGrip);
    game.waitForSound("Wow those flowers look so pretty.mp3");
    game.up();
    // A sway that adds a small error each time would lean visibly after two minutes. The angle has
    // to stay within 6 degrees.
    game.wait(120);
    EXPECT_NEAR(game.find("GardenViewFlower_2.png").rotation(), 0, 6);
}

TEST(GardenGame, PlantsThatGrewTallAfterTheWaterLeftStillBloom) {
    Game game;
    playUpToWatering(game, {4, 4, 2});
    for (const Vec2 hole : kHoles) {
        game.move(hole + kPotGrip);
        // Too short for a flower, but long enough for the third picture to start, which then
        // finishes growing after the pot has moved on.
        game.wait(4.5f);
    }
    game.move({100, 100});
    game.wait(2.1f);
    for (const Node* plant : game.findAll("Flower_Plant3.png")) ASSERT_GT(plant->scaleY(), 0.9f);
    ASSERT_THAT(flowers(game), IsEmpty());

    // The plants are tall already, so a brief pass over each hole is enough to make them bloom,
    // and no further growth has to be waited for.
    for (const Vec2 hole : kHoles) game.move(hole + kPotGrip);
    game.up();

    // The pot has vanished by now.
    game.forgetSounds();
    game.tap(game.find("GardenViewWater_Pot.png"));
    EXPECT_THAT(game.sounds(), IsEmpty());

    waitForResult(game, 3.1f);
    // Two holes were sown from the same packet, so flower 4 appears twice, in the order of the
    // holes.
    EXPECT_THAT(flowers(game),
                ElementsAre("GardenViewFlower_4.png", "GardenViewFlower_4.png", "GardenViewFlower_2.png"));
}

}  // namespace
}  // namespace pomvale

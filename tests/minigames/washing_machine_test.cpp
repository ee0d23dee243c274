/*
 * Follows two loads of clothes through sorting, washing and hanging, and checks that no step can
 * be taken out of turn. The steps of a load run in a fixed order: put in, pour, run, take out.
 * Each of the two loads brings its own basket and bottle, and either may go first once both are
 * sorted. Refusals are recognised by the sound of a thing sent back or by a place where nothing
 * can be picked up.
 */
#include <algorithm>

#include "drive/players/washing_machine_player.h"
#include "overlays/hint_congratulations.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = washing_machine_player;
using player::kColours;
using player::kDrum;
using player::kWhites;

// Where the unsorted clothes lie. The topmost cloth rests at exactly this point, so a finger put
// here takes it.
constexpr Vec2 kPile{876, 103};
constexpr const char* kSentBack = "Tool Entry & Exit 2.mp3";

// Both loads have to be sorted before the machine accepts either, so the tests about washing begin
// here.
void sortAll(Game& game) {
    game.beginPlay(kWashingGame);
    player::sort(game, kWhites);
    player::sort(game, kColours);
}

TEST(WashingMachine, IsPlayedToItsStars) {
    for (const std::uint32_t seed : {1, 2}) {
        Game game({.seed = seed});
        game.begin(kWashingGame);
        play(game);
        game.expectHeardInOrder({"So first ,Let a seperate the clothes now.mp3", "So let's wash the white cloth.mp3",
                                 "Add some washing powder.mp3", "liquid pour.mp3", "Now Start the machine.mp3",
                                 "Now wait,till the clothes get washed.mp3",
                                 "So now the clothes are washed,let's take them out.mp3",
                                 "So let's wash the colored cloths.mp3", "Put colored clothes into the machine.mp3",
                                 "washing mashine run 2.mp3", "Let's dry white clothes.mp3", "congratulations.mp3"});
        // Both loads together are ten clothes, each put in once and hung once.
        EXPECT_EQ(game.timesHeard("cloth put in.mp3"), 10);
        EXPECT_EQ(game.timesHeard("Cloth hang.mp3"), 10);
        EXPECT_FALSE(globals.Winner);
        for (const Node* node : game.nodes()) {
            EXPECT_FALSE(node->name().starts_with("Perfect") && Driver::isSeen(*node)) << node->name();
            // The result has to lie above all other nodes, so its global height is compared with
            // each of theirs. The hung clothes must also be out of sight by then.
            if (node->tag() != Hint_Congratulations::kResultTag) continue;
            for (const Node* other : game.nodes()) EXPECT_TRUE(other == node || other->globalZ() < node->globalZ());
        }
        game.expectWin();
    }
}

TEST(WashingMachine, TheWrongBasketRefusesACloth) {
    Game game;
    game.beginPlay(kWashingGame);
    EXPECT_FALSE(game.picksSomething(kPile)) << "while the opening line is spoken";
    // Waits for the opening line to end, then forgets the sounds so that the list below holds
    // those of the drag alone.
    game.wait(3.5f);
    game.forgetSounds();
    game.drag(kPile, kColours.basket);
    // Exactly three sounds in this order: the pick, a spoken refusal in either spelling, and the
    // return. The cloth then lies at its old place to the unit.
    EXPECT_THAT(game.sounds(), ElementsAre(kPickSound, testing::ContainsRegex("[Nn]ot th"), kSentBack));
    EXPECT_EQ(game.find("Whit_Dirt_cloth_5.png").position(), kPile);
}

TEST(WashingMachine, NoLoadGoesInBeforeTheSortingEnds) {
    Game game;
    game.beginPlay(kWashingGame);
    player::sort(game, kWhites);
    // Tried with half the clothes sorted. The drag must also leave nothing behind that takes
    // effect once the sorting is complete, so the drum is still empty at the end.
    game.drag(kWhites.basket, kDrum);
    player::sort(game, kColours);
    EXPECT_EQ(game.timesHeard("Add some washing powder.mp3"), 0);
    EXPECT_FALSE(game.picksSomething(kDrum));
}

TEST(WashingMachine, ColoursMayGoFirstAndEachStepWaitsItsTurn) {
    Game game;
    sortAll(game);
    player::putIn(game, kColours);
    // While one load is in the machine, the basket of the other cannot be lifted.
    EXPECT_FALSE(game.picksSomething(kWhites.basket));
    // Two steps out of turn: starting without powder and pouring from the other load's bottle. The
    // bottle goes back, nothing is poured and the machine stays still.
    game.tap(player::kStartButton);
    game.drag(Driver::centreOf(game.find(kWhites.bottle)), player::kDrawer);
    game.wait(3);
    EXPECT_THAT(game.sounds(), Contains(kSentBack));
    EXPECT_THAT(game.sounds(), Not(Contains("liquid pour.mp3")));
    EXPECT_THAT(game.sounds(), Not(Contains("washing mashine run 2.mp3")));

    player::pour(game, kColours);
    // Clothes that have powder but are not yet washed cannot be taken out again.
    EXPECT_FALSE(game.picksSomething(kDrum));
    player::runMachine(game);
    player::takeOut(game, kWhites);  // The wrong basket.
    game.wait(0.6f);
    // Dropped over the wrong basket, the cloth returns to the drum, from where it is then taken to
    // the right one.
    EXPECT_LT(distance(Driver::centreOf(game.find("Color_without_dirt_cloth_3.png")), kDrum), 20);
    player::takeOut(game, kColours);
    game.waitForSound("So let's wash the white cloth.mp3", 4);  // After the line about taking them out.
    EXPECT_FALSE(game.picksSomething(kColours.basket));

    // The arrow over the white basket shows for the second time, and bobs as it did the first.
    const Node& arrow = game.find("green_arrowIndication.png");
    game.wait(0.4f);
    std::vector<float> heights;
    // Samples the arrow at each step for three seconds and compares the lowest and highest points.
    // An arrow that started its second showing from where the first had stopped would bob outside
    // 180 to 206.
    for (const float end = game.now() + 3; game.now() < end; game.step()) heights.push_back(arrow.y());
    EXPECT_NEAR(std::ranges::min(heights), 180, 1);
    EXPECT_NEAR(std::ranges::max(heights), 206, 1);

    player::wash(game, kWhites);
    EXPECT_TRUE(game.shows("ClothRope.png"));
}

TEST(WashingMachine, AHungClothStaysAndKeepsItsClips) {
    Game game;
    sortAll(game);
    for (const auto& load : {kWhites, kColours}) player::wash(game, load);
    // The place the cloth was hung at comes back from the helper, so that the hung cloth can be
    // reached for.
    const Vec2 taken = player::hang(game, kWhites, 0);
    EXPECT_FALSE(game.picksSomething(taken + Vec2{0, 80}));

    // The same place a second time is already taken: the next cloth is sent back, stays visible in
    // its basket form and does not appear on the rope.
    player::hang(game, kWhites, 0);
    EXPECT_THAT(game.sounds(), Contains(kSentBack));
    EXPECT_TRUE(game.shows("Whit_without_dirt_cloth_2.png"));
    EXPECT_FALSE(game.shows("PerfectWhitCloth_2.png"));
}

TEST(WashingMachine, AWashedLoadIsTakenAtTheDrumsRimToo) {
    Game game;
    sortAll(game);
    player::putIn(game, kColours);
    player::pour(game, kColours);
    player::runMachine(game);
    // 90 units beside the drum's centre must still count as the drum.
    EXPECT_TRUE(game.picksSomething(kDrum + Vec2{90, 0}));
}

TEST(WashingMachine, ALoopedLineEndsWithTheScene) {
    Game game;
    sortAll(game);
    game.drag(kWhites.basket, kDrum);
    game.tap(game.find("back.png"));  // The call for powder then begins while the ring closes.
    game.wait(0.6f);
    // The line is looping although the scene is already on its way out. It has to be gone once the
    // laundry is reached, or it would go on there without end.
    EXPECT_THAT(game.loops(), Contains("Add some washing powder.mp3"));
    game.waitForScene("MainView7");
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST(WashingMachine, TheBackKeyLeadsToTheLaundryExceptDuringAWash) {
    Game game;
    sortAll(game);
    player::putIn(game, kWhites);
    player::pour(game, kWhites);
    // The button is tapped directly so that the test keeps control while the machine runs.
    game.tap(player::kStartButton);
    game.wait(13);
    // After 13 seconds the wash is still on and the key does nothing; a second later it has ended
    // and the key leaves.
    game.expectBackLeadsTo("WashingMachineView");
    game.wait(1);
    game.expectBackLeadsTo("MainView7");
}

}  // namespace
}  // namespace pomvale

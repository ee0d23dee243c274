/*
 * Bakes cupcakes through the stages of the game: three ingredients in any order, a fruit, the
 * mixer, the cone, the frosting and a garnish for each of three cups. playUpToFruit and then
 * playUpToGarnish carry a test to the stage it looks at. Besides full games, the tests try what a
 * child may do too early, twice or by halves, and check that it has no effect and that play can go
 * on. Numbers in calls count from 0, those in picture names from 1.
 */
#include <algorithm>

#include "drive/players/cupcake_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = cupcake_player;

void playUpToFruit(Game& game, std::array<int, 3> order = {0, 1, 2}) {
    game.beginPlay(kCupcakeGame);
    for (const int ingredient : order) player::pour(game, ingredient);
}

void playUpToGarnish(Game& game, int fruit) {
    player::addFruit(game, fruit);
    player::mix(game);
    player::fillCone(game);
    player::frost(game);
}

TEST(CupcakeGame, IsPlayedToItsStarsWithEachFruit) {
    constexpr std::array<Color, 8> kFrosting{{{255, 0, 0},
                                              {255, 255, 51},
                                              {255, 0, 0},
                                              {255, 0, 0},
                                              {255, 215, 0},
                                              {255, 51, 51},
                                              {127, 255, 0},
                                              {255, 20, 147}}};
    std::array order{0, 1, 2};
    // The rounds go through all six orders of pouring. After the last, next_permutation returns to
    // 0, 1, 2, so the seventh and eighth fruit repeat the first two orders.
    for (int fruit = 0; fruit < 8; ++fruit, std::ranges::next_permutation(order)) {
        SCOPED_TRACE(fruit);
        Game game({.seed = std::uint32_t(fruit + 1)});
        playUpToFruit(game, order);
        playUpToGarnish(game, fruit);
        // Five jars serve eight fruits: fruit 7 takes jar 7 % 5 = 2, whose garnish picture has the
        // number 3.
        for (const int cup : {2, 0, 1}) player::garnish(game, fruit % 5, cup);
        waitForResult(game);

        for (const Node* cream : game.findAll("CupCake_Cream_1.png")) EXPECT_EQ(cream->color(), kFrosting[fruit]);
        EXPECT_EQ(game.findAll(fmt::format("CupCake_Cake_Garnishing_{}.png", fruit % 5 + 1)).size(), 3u);
        game.expectHeardInOrder({"Add the fruits you like.mp3", "fruit put in mixer.mp3", "Switch it on.mp3",
                                 "Mixer Run sound.mp3", "Pore the frosting in the cone.mp3",
                                 "LET'S MAKE SOME ICING .mp3", "POUR THEM IN THE CUP CAKES .mp3", "Put some cream.mp3",
                                 "cream drop.mp3", "now garnish it.mp3", "sprinkle.mp3",
                                 "Yummy cup cakes are ready.mp3"});
        game.expectWin();
    }
}

TEST(CupcakeGame, AnIngredientIsExplainedOnceAndPouredOnce) {
    Game game;
    game.beginPlay(kCupcakeGame);
    const Node& sugar = game.find("CupCake_Panel_Tool_3.png");
    const Vec2 home = sugar.position();
    // The sugar is first let go away from the bowl, so that it has to be picked up again and could
    // be explained a second time.
    pickUp(game, sugar);
    game.slide({200, 100}, 0.3f);
    EXPECT_FALSE(game.shows("back.png"));
    game.up();
    game.wait(2);
    EXPECT_EQ(sugar.position(), home);
    EXPECT_TRUE(game.shows("back.png"));

    player::pour(game, 2);
    game.wait(3);
    // The sugar has been poured, so a drag from its old place must do nothing and the tick stays
    // at one.
    game.drag(home, {560, 380});
    game.wait(3);
    EXPECT_EQ(game.timesHeard("Now add sugar.mp3"), 1);
    EXPECT_EQ(game.timesHeard("right tick.mp3"), 1);
}

TEST(CupcakeGame, AnEarlyPourStillPausesInputUntilItIsOver) {
    Game game;
    game.beginPlay(kCupcakeGame);
    // Poured as soon as play begins, without waiting. Input must still be off four seconds later.
    player::pour(game, 0);
    game.wait(4);
    EXPECT_FALSE(input().isEnabled());
}

TEST(CupcakeGame, PlatesCannotBePickedBeforeTheyShow) {
    Game game;
    playUpToFruit(game);
    game.forgetSounds();
    game.wait(2.75f);
    // With input on, silence after the tap means that there was no plate to take yet.
    ASSERT_TRUE(input().isEnabled());
    game.tap({970, 412});
    EXPECT_EQ(game.timesHeard(kPickSound), 0);
}

TEST(CupcakeGame, TheMixerMustBeHeldPastTheStarAndLetGo) {
    Game game;
    playUpToFruit(game);
    player::addFruit(game, 0);
    // Whether or not the mixing counted, the mixer's loop must have stopped by the time the result
    // is read.
    const auto isMixed = [&] {
        game.wait(1.2f);
        EXPECT_THAT(game.loops(), IsEmpty());
        return game.shows("CupCake_Cream_Open.png");
    };

    // The limit lies between these 2.1 seconds, which are too short, and the 2.25 further down,
    // which are enough.
    player::mix(game, 2.1f);
    EXPECT_FALSE(isMixed());

    player::pressSwitch(game);
    game.wait(4);
    EXPECT_THAT(game.loops(), ElementsAre("Mixer Run sound.mp3"));
    // Four seconds would be long enough, but the finger leaves the switch before it lifts, and
    // then the mixing does not count.
    game.slide({100, 100}, 0.2f);
    game.up();
    EXPECT_FALSE(isMixed());

    player::mix(game, 2.25f);
    EXPECT_TRUE(isMixed());
}

TEST(CupcakeGame, JarsWaitForThePanelAndEachCupTakesOneGarnish) {
    Game game;
    playUpToFruit(game);
    playUpToGarnish(game, 0);
    game.wait(2.95f);
    // The jars are already there but have no size until the panel has come.
    for (int jar = 1; jar <= 5; ++jar) EXPECT_EQ(game.find(fmt::format("CupCake_Cake_{}.png", jar)).scaleX(), 0);

    const Node& jar = game.find("CupCake_Cake_1.png");
    game.wait(2.5f);
    pickUp(game, jar);
    game.wait(0.05f);
    game.up();  // In the middle of its bounce.
    EXPECT_EQ(jar.scaleX(), 1);

    game.wait(1);
    player::garnish(game, 0, 0);
    // This cup has its garnish, so the player's attempt fails with an exception. The finger is
    // lifted afterwards to leave the next garnish a fresh start.
    EXPECT_THROW(player::garnish(game, 1, 0), DriveError);
    game.up();
    player::garnish(game, 2, 1);
    player::garnish(game, 3, 2);
    waitForResult(game);
}

TEST(CupcakeGame, TheBackKeyLeadsToTheKitchenAndSilencesTheMixer) {
    Game game;
    playUpToFruit(game);
    game.expectBackLeadsTo("CupCakePhase");  // While the sugar is poured.
    player::addFruit(game, 0);
    player::pressSwitch(game);
    // The switch is still pressed here, so leaving must also end the loop that would otherwise
    // sound on.
    game.expectBackLeadsTo("MainView5");
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_TRUE(globals.ViwCanOpen[8]);
}

}  // namespace
}  // namespace pomvale

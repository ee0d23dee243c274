/*
 * Plays the fishing game to a win, a loss and a tie, and checks the scores against the fish in the
 * two baskets. The pond holds 18 fish that the player and the rival share, and the round ends when
 * the last one has been delivered. The remaining tests cover what holds up that end: a fish left
 * in the net, a rod on its way back and a rod not yet taken.
 */
#include <algorithm>

#include "drive/players/fishing_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = fishing_player;
using player::isOpen;

constexpr const char* kRod = "FishView_Fish_Road_2.png";
constexpr Vec2 kRodRest{917, 312};

void startFishing(Game& game) {
    game.beginPlay(kFishingGame);
    player::grabRod(game);
}

int fishIn(const Node& basket) {
    return int(std::ranges::count_if(basket.children(), [](const auto& child) { return isOpen(child.get()); }));
}

TEST(FishingGame, TheLargerCatchWinsAndIsPaid) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Game game({.seed = seed});
        game.begin(kFishingGame);
        play(game);
        EXPECT_GT(globals.yourScore, globals.compScore);
        EXPECT_EQ(fishIn(game.find("FishView_Fish_Net_4.png")), globals.yourScore);
        // Every fish ends in one of the two baskets, so with 10 in the player's there must be 8 in
        // the rival's.
        EXPECT_EQ(fishIn(game.find("FishView_Fish_Net_3.png")), 18 - globals.yourScore);
        // The closing line waits for the last spur to end, and the result's cheer for the closing line.
        game.waitForSound("congratulations.mp3");
        game.expectHeardInOrder({"Collect as more fishes as you can in your basket.mp3", "whistle.mp3", "fish pick.mp3",
                                 "fish put in basket.mp3", "Be quick.mp3", "Wonderful.mp3", "whistle.mp3",
                                 "Good Job.mp3", "congratulations.mp3"});
        game.expectWin();
    }
}

TEST(FishingGame, ALossShowsBothScoresAndPaysNothing) {
    Game game;
    game.begin(kFishingGame);
    player::lose(game);
    game.wait(1);
    for (const char* score : {"3", "15"}) EXPECT_EQ(game.findAll(score).size(), 2u) << "on its plaque and the popup";
    const Node& divider = game.find("FishView_Progress_Divider.png");
    // The divider moves 12 units for each fish of difference: 15 - 3 gives 144, so it stands near
    // 656, give or take one fish.
    EXPECT_NEAR(divider.windowPosition().x, 512 + 12 * (15 - 3), 12);
    game.expectHeardInOrder({"Hurry Up.mp3", "We need to win this.mp3", "YOU NEED TO HURRY UP .mp3",
                             "Ohhhh o,better luck next time.mp3", "Try again please.mp3"});
    EXPECT_EQ(game.timesHeard("YOU NEED TO HURRY UP .mp3"), 1);
    game.expectLoss();
}

TEST(FishingGame, ATieWins) {
    Game game;
    game.begin(kFishingGame);
    // Nine of 18 leaves the rival nine as well, and equal scores count as a win.
    player::playFor(game, 9);
    EXPECT_EQ(globals.compScore, 9);
    game.waitForSound("congratulations.mp3");
    game.expectHeardInOrder({"That's Superb.mp3", "congratulations.mp3"});
    game.expectWin();
}

TEST(FishingGame, NothingBitesBeforeTheFirstGrabAndShutMouthsAreNotTaken) {
    Game game;
    game.beginPlay(kFishingGame);
    game.wait(20);
    EXPECT_TRUE(std::ranges::none_of(player::fishInPond(game), isOpen));

    player::grabRod(game);
    // Passes the net over each fish while its mouth is shut, which must leave all 18 in the pond.
    for (const Node* fish : player::fishInPond(game)) game.move(fish->windowPosition() + Vec2{6, 50});
    EXPECT_EQ(player::fishInPond(game).size(), 18u);
}

TEST(FishingGame, AFishStaysInTheReleasedNetAndHoldsUpTheResult) {
    Game game;
    startFishing(game);
    ASSERT_TRUE(player::netFish(game));
    game.up();
    game.forgetSounds();
    // The rod is still flying back after the release, and a grab now would interrupt its return.
    game.tap(game.find(kRod));
    EXPECT_EQ(game.timesHeard(kPickSound), 0) << "the returning rod can't be grabbed";

    game.waitUntil(
        "an empty pond", [&] { return player::fishInPond(game).empty(); }, 120);
    game.wait(5);
    // The pond is empty, but the fish in the net belongs to nobody yet, so no result may come.
    EXPECT_EQ(game.result(), "none");
    EXPECT_TRUE(game.shows("Common_Indication_Round.png"));

    // The end comes while the rod is on its way back.
    player::grabRod(game);
    game.forgetSounds();
    game.move({990, 420});
    game.up();
    game.waitForSound("whistle.mp3");
    game.wait(0.6f);
    // The rod has reached its rest after the final whistle, and must still refuse to be taken.
    EXPECT_LT(distance(game.find(kRod).position(), kRodRest), 0.1f);
    game.tap(game.find(kRod));
    EXPECT_EQ(game.timesHeard(kPickSound), 0);
    waitForResult(game);
    // The fish that waited in the net was counted, and it is the player's only one.
    EXPECT_EQ(globals.yourScore, 1);
}

TEST(FishingGame, TheBackKeyLeadsToThePlayroom) {
    Game game;
    startFishing(game);
    game.up();
    game.wait(3);
    game.expectBackLeadsTo("MainView4");
}

}  // namespace
}  // namespace pomvale

/*
 * Plays two days from an empty store and keeps its own count of the stars beside the game's
 * balance. Between the days it buys a decoration and changes the outfit. A second Game on the same
 * data folder must then come up with the same balance, decoration and outfit.
 */
#include "core/store_keys.h"
#include "drive/players/day_player.h"
#include "drive/players/home_player.h"
#include "drive/players/house_player.h"
#include "drive/scratch_folder.h"
#include "home/day_plan.h"
#include "support/game.h"

namespace pomvale {
namespace {

std::array<int, 4> outfit() {
    return {globals.Selected_Cap, globals.Selected_Glass, globals.Selected_Cloth, globals.Selected_ClipArt};
}

/// Plays a whole day, checks that nothing is left of it, and returns the stars that it promised.
int playDay(Game& game) {
    const day_player::Takings takings = day_player::playDay(game);
    EXPECT_GE(takings.games, 6);
    EXPECT_THAT(globals.DirectViewOpen, testing::Each(false));
    for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(isRequestOffered(slot)) << slot;
    return takings.stars;
}

class PlayThrough : public testing::TestWithParam<std::uint32_t> {};

TEST_P(PlayThrough, FromAFreshStoreByTouchesAlone) {
    // Declared outside the block, so that the folder outlives the first game and the second can
    // read what it saved.
    const ScratchFolder data;
    int expected = 0;
    std::array<int, 4> chosen;
    {
        Game game({.seed = GetParam(), .dataFolder = data.path()});
        home_player::enterHouse(game);
        expected += playDay(game);
        game.wait(3);
        EXPECT_EQ(game.balance(), expected);

        house_player::goToRoom(game, 1);
        home_player::buy(game, 1);
        // A free item would leave the balance as it was, and the later checks could not tell that
        // it was paid for.
        ASSERT_GT(globals.StorItemPrice[1][1], 0);
        expected -= globals.StorItemPrice[1][1];

        house_player::openDressUp(game);
        game.waitForScene("Dressup_View");
        play(game);
        game.expectBackLeadsTo("MainView1");
        chosen = outfit();
        // With nothing chosen, the comparison after the restart could pass without anything having
        // been saved.
        EXPECT_THAT(chosen, Contains(Not(0)));

        house_player::startNewDay(game);
        game.waitForScene("DayChange");
        game.waitForScene("MainView1");
        expected += playDay(game);
    }

    Game restarted({.dataFolder = data.path()});
    home_player::enterHouse(restarted);
    EXPECT_EQ(restarted.balance(), expected);
    EXPECT_TRUE(restarted.shows(std::to_string(expected)));
    EXPECT_TRUE(store().getBool(keys::decoration(1, 1)));
    EXPECT_EQ(outfit(), chosen);
}

// The end of the range is left out: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, PlayThrough, testing::Range(1u, 5u));

}  // namespace
}  // namespace pomvale

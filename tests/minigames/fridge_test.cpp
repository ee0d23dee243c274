/*
 * Plays the fridge game, in which rubbish goes to the bin and vegetables then fill the gaps on the
 * shelves. Which vegetables are missing depends on the seed, so the full game is played with
 * several and checked by what is visible at the end. Other tests cover things dropped in the wrong
 * place, the arrow for a child who waits, and the bees with their buzzing loop. Many of them
 * depend on exact times, so `start` first brings the game to a quiet state.
 */
#include <set>

#include "drive/players/fridge_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = fridge_player;

/// Returns once the opening lock is over.
void start(Game& game) {
    game.beginPlay(kFridgeGame);
    game.wait(4);
    game.forgetSounds();
}

// Searches by the start of the name and then drops what is hidden, as the pictures of vegetables
// that are not in place exist in the scene too.
std::vector<const Node*> seenWithPrefix(const Game& game, std::string_view prefix) {
    std::vector<const Node*> nodes = game.findByPrefix(prefix);
    std::erase_if(nodes, [](const Node* node) { return !Driver::isSeen(*node); });
    return nodes;
}

TEST(FridgeGame, IsPlayedToItsStarsWhateverIsMissing) {
    std::set<std::string> everMissing;
    for (const std::uint32_t seed : {1, 2, 3, 4, 5, 6}) {
        Game game({.seed = seed});
        game.begin(kFridgeGame);
        const auto gaps = seenWithPrefix(game, "Vegitable_Disable_");
        EXPECT_EQ(gaps.size(), 6);
        for (const Node* gap : gaps) everMissing.insert(gap->name());

        play(game);
        game.expectHeardInOrder({"put in dust bin_fridge.mp3", "Let's keep those fresh vegetables in the fridge.mp3",
                                 "put sound.mp3", "particle 2.mp3", "congratulations.mp3"});
        EXPECT_EQ(game.timesHeard("put in dust bin_fridge.mp3"), 4);
        EXPECT_THAT(seenWithPrefix(game, "Dust_"), IsEmpty());
        std::set<std::string> stocked;
        std::set<std::pair<float, float>> places;
        for (const Node* item : seenWithPrefix(game, "Vegitable_Enable_")) {
            stocked.insert(item->name());
            places.emplace(item->x(), item->y());
        }
        EXPECT_EQ(stocked.size(), 12);
        // Twelve names in twelve different places, so no vegetable is there twice and no two share
        // a spot.
        EXPECT_EQ(places.size(), 12);
        game.expectWin();
    }
    // Each game lacks 6 of the 12. At least 10 different ones over the six seeds shows that the
    // choice varies.
    EXPECT_GT(everMissing.size(), 9);
}

TEST(FridgeGame, WhatIsDroppedAmissGoesBack) {
    Game game;
    start(game);
    const Node& dust = game.find("Dust_1.png");
    const Vec2 spot = dust.position();
    game.down(spot);
    game.move({200, 600});
    // The bin changes its picture while rubbish is held over it, and must change back when the
    // rubbish is dropped there too early or too far off.
    EXPECT_TRUE(game.shows("Dustbeen_3.png"));
    game.up();
    EXPECT_EQ(dust.position(), spot);
    EXPECT_TRUE(game.shows("Dustbeen_2.png"));

    player::clearRubbish(game);
    const int vegetable = player::waitForItem(game);
    EXPECT_LE(vegetable, 6);
    // Carried to a spot that is not its gap, so it returns to where it was offered, the gap stops
    // blinking and no sound of success is heard.
    player::carryItem(game, vegetable, {199, 348});
    EXPECT_EQ(game.find(fmt::format("MoveItem_{}.png", vegetable)).position(), (Vec2{599, 159}));
    EXPECT_THAT(seenWithPrefix(game, "VegitableBlink_"), IsEmpty());
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 0);
}

TEST(FridgeGame, RubbishInTheBinCannotBeTakenAgain) {
    Game game;
    start(game);
    player::throwAway(game, 1);
    game.wait(2.5f);
    game.forgetSounds();
    game.drag(game.find("Dust_1.png").position(), {644, 100});
    game.wait(1);
    EXPECT_THAT(game.sounds(), IsEmpty());
}

TEST(FridgeGame, AnArrowPointsAtRubbishWhenTheChildWaits) {
    Game game;
    start(game);
    game.tap(game.find("Dust_1.png"));
    // The tap restarts the waiting time. The arrow is missing after 7.8 seconds and there after
    // 8.2, so it comes at about 8.
    game.wait(7.8f);
    EXPECT_FALSE(game.shows("green_arrowIndication.png"));
    game.wait(0.4f);
    EXPECT_TRUE(game.shows("green_arrowIndication.png"));
    game.expectBackLeadsTo("MainView5");
}

TEST(FridgeGame, BeesBuzzUntilBothAreTappedAway) {
    Game game;
    start(game);
    game.waitForSound("Bee SFX.mp3");
    game.wait(8);
    for (const Node* bee : game.findAll("Bee1.json")) {
        // Checked before each bee is tapped: the loop must still run after the first one has gone,
        // and stops only with the second.
        EXPECT_THAT(game.loops(), ElementsAre("Bee SFX.mp3"));
        ASSERT_TRUE(Driver::isSeen(*bee));
        const Vec2 point = bee->position();
        game.tap(point);
        game.tap(point);
    }
    EXPECT_EQ(game.timesHeard("Germ kill 1.mp3"), 1);
    EXPECT_EQ(game.timesHeard("Germ kill 2.mp3"), 1);
    EXPECT_THAT(game.loops(), IsEmpty());
    game.wait(0.6f);
    EXPECT_FALSE(game.shows("Bee1.json"));
}

TEST(FridgeGame, ABuzzThatStartsAsTheBackButtonIsPressedDoesNotFollowIntoTheRoom) {
    Game game;
    game.begin(kFridgeGame);
    game.waitUntil("the first arrow, at 8 s", [&] { return game.shows("green_arrowIndication.png"); });
    // The arrow at 8 seconds serves as the clock, which puts the bees at 22 seconds after the
    // start.
    const float beesStart = game.now() + 14;
    closeHint(game);
    // Subtracts the present time, because closing the hint has used up some of it. The button is
    // pressed 0.15 seconds before the buzz, so the loop starts while the scene is being left.
    game.wait(beesStart - 0.15f - game.now());
    game.tap(game.find("back.png"));
    game.waitForScene("MainView5");
    EXPECT_EQ(game.timesHeard("Bee SFX.mp3"), 1);
    // The sound did start, as the count above proves, and still may not go on in the room.
    EXPECT_THAT(game.loops(), Not(Contains("Bee SFX.mp3")));
}

}  // namespace
}  // namespace pomvale

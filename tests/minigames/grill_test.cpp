/*
 * Plays the skewer-grilling game through simulated touches and judges it by the sounds heard, the
 * pictures shown and the loops still running. The full game runs from the hint to the win, while
 * the other tests stop part-way to try one rule each. Catching comes first, then oiling, then salt
 * and pepper at the places 0 to 2, so the tests about seasoning start from a shared helper that
 * has already filled the skewers. The helpers of the player do the usual gestures, and raw taps
 * and moves are used where the exact timing or position matters.
 */
#include "drive/players/grill_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = grill_player;
using enum player::Shaker;

// Heard once for each tap that the skewer accepts, whether or not a piece is caught, so its count
// tells an ignored tap from a missed one.
constexpr const char* kRaise = "Barbecue skewer tap.mp3";
constexpr const char* kShake = "salt & black paper shake.mp3";
constexpr float kHurried = 0.05f;

void playUpToGrill(Game& game) {
    game.beginPlay(kGrillGame);
    player::fillSkewers(game);
}

TEST(GrillGame, IsPlayedToItsStars) {
    for (const std::uint32_t seed : {1, 2}) {
        Game game({.seed = seed});
        game.begin(kGrillGame);
        play(game);
        game.expectHeardInOrder({"Pick the food items you want in your kabab.mp3", "Food pick.mp3",
                                 "HMM YOUR STICKS ARE READY .mp3", "Now grill it.mp3", "sizzling.mp3",
                                 "Butter spread.mp3", "LET'S PUT SOME SALT .mp3", "YOU CAN ADD PAPER ALSO .mp3",
                                 "WOW WAIT FOR SOMETIME .mp3", "YOUR BARBEQUE IS READY IN A WHILE .mp3"});
        EXPECT_EQ(game.timesHeard("Food pick.mp3"), 15);
        // Three places, each shaken over with salt and then with pepper, make six.
        EXPECT_EQ(game.timesHeard(kShake), 6);
        EXPECT_THAT(game.loops(), IsEmpty());
        game.expectWin();
    }
}

TEST(GrillGame, TheSkewerWaitsForTheHintToClose) {
    Game game;
    game.begin(kGrillGame);
    // It is set after begin(), so the flag already claims that the view has started while the hint
    // is still open. A game that trusted it would raise the skewer at the tap below.
    globals.isViewStart = true;  // As an earlier game leaves it.
    game.wait(4);
    game.tap({100, 100});
    EXPECT_EQ(game.timesHeard(kRaise), 0);
}

TEST(GrillGame, OnlyAPieceOverTheSkewerIsCaught) {
    Game game;
    game.beginPlay(kGrillGame);
    const Node& piece = game.find("food_movef1.png");
    game.waitUntil("the first piece", [&] { return piece.x() > 50; });
    game.tap({900, 700});
    game.tap({900, 700});  // Too soon after the first.
    // The wait gives the skewer time to come to rest, so that the third tap is accepted. The count
    // of one afterwards shows that the second tap was ignored and not queued.
    game.waitUntil("it to come near", [&] { return piece.x() > 400; });
    EXPECT_EQ(game.timesHeard(kRaise), 1);
    EXPECT_EQ(game.timesHeard("Food pick.mp3"), 0);

    game.tap({900, 700});
    game.wait(0.2f);
    EXPECT_TRUE(game.shows("usefood 1.png"));
    EXPECT_FALSE(Driver::isSeen(piece));
    game.waitUntil(
        "its next round", [&] { return Driver::isSeen(piece); }, 13);
}

TEST(GrillGame, ATapWhileAPieceIsOverTheSkewerCatchesIt) {
    constexpr float kSkewerX = 465;
    // The first from the left, and the first from the right, which is slower.
    for (const int number : {1, 9}) {
        Game game;
        game.beginPlay(kGrillGame);
        const Node& piece = game.find(fmt::format("food_movef{}.png", number));
        const float heading = number <= 8 ? 1 : -1;
        // Multiplying by the heading lets one comparison serve both directions: piece 1 at 470
        // gives 5 * 1, and piece 9 at 460 gives -5 * -1, both past the middle. The visibility
        // check keeps a hidden piece that already lies beyond the middle from ending the wait.
        game.waitUntil("the piece to reach the skewer's middle",
                       [&] { return Driver::isSeen(piece) && (piece.x() - kSkewerX) * heading >= 0; });
        game.tap({900, 700});
        game.wait(0.2f);
        EXPECT_TRUE(game.shows(fmt::format("usefood {}.png", number))) << number;
        EXPECT_EQ(game.timesHeard("Food pick.mp3"), 1);
    }
}

TEST(GrillGame, SeasoningKeepsItsOrder) {
    Game game;
    playUpToGrill(game);
    // Neither gesture may work yet: place 0 has no oil to take salt, and the oiling has to begin
    // at place 0, not at 1.
    player::shake(game, kSalt, 0);
    player::oil(game, 1);
    EXPECT_EQ(game.timesHeard("Butter spread.mp3"), 0);

    // Strokes add up over separate goes. After 49 the place is unfinished even when time passes,
    // and the single stroke below makes the fiftieth, which finishes it.
    player::oil(game, 0, 49);
    game.wait(2);
    EXPECT_EQ(game.timesHeard("oil spread.mp3"), 0);
    player::oil(game, 0, 1);
    game.wait(3);
    EXPECT_EQ(game.timesHeard("oil spread.mp3"), 1);

    // Pepper is refused at place 0 because the salt is still missing there, and salt is refused at
    // place 1 because that has no oil. The shaker must then be back where it can be taken, which
    // is what food_tool2.png shows.
    player::shake(game, kPepper, 0);
    player::shake(game, kSalt, 1);
    game.wait(1.1f);
    EXPECT_EQ(game.timesHeard(kShake), 0);
    EXPECT_TRUE(game.shows("food_tool2.png"));
}

TEST(GrillGame, HurriedDropsAreAllFinished) {
    Game game;
    playUpToGrill(game);
    for (const int place : {0, 1, 2}) player::oil(game, place);
    game.wait(3);
    for (const auto shaker : {kSalt, kPepper}) {
        // The order 0, 2, 1 is deliberate: unlike the oil, the shakers may visit the oiled places
        // in any order.
        for (const int place : {0, 2, 1}) player::shake(game, shaker, place, kHurried);
    }
    waitForResult(game);
    EXPECT_EQ(game.timesHeard("WOW WAIT FOR SOMETIME .mp3"), 1);
    EXPECT_FALSE(game.shows("Paperhint.png"));
}

TEST(GrillGame, HurriedSaltDoesNotLeaveTheOilSounding) {
    Game game;
    playUpToGrill(game);
    player::oil(game, 0);
    player::shake(game, kSalt, 0, kHurried);
    game.wait(2);
    // An assertion, because the check of the loops proves nothing unless the salt was accepted
    // while the oil was finishing.
    ASSERT_EQ(game.timesHeard(kShake), 1);
    EXPECT_THAT(game.loops(), ElementsAre("sizzling.mp3"));
}

TEST(GrillGame, AShakerThatIsTakenAgainStaysWithTheFinger) {
    Game game;
    playUpToGrill(game);
    // Two places are oiled so that each pass of the loop below has a fresh one to salt.
    for (const int place : {0, 1}) player::oil(game, place);
    game.wait(3);
    const Node& shaker = game.find("food_move_Salt_Bottel.png");
    // First while it still shakes, then on its way home.
    for (const auto& [place, wait] : {std::pair{0, 0.5f}, {1, 2.5f}}) {
        player::shake(game, kSalt, place);
        game.wait(wait);
        game.down(Driver::centreOf(game.find("food_tool2.png")));
        game.move({512, 100});
        // The finger stays still for the next three seconds, so any movement left over from the
        // shake or the return would show as a changed position.
        const Vec2 held = shaker.position();
        game.wait(3);
        EXPECT_EQ(shaker.position(), held);
        EXPECT_TRUE(Driver::isSeen(shaker));
        EXPECT_FALSE(game.shows("food_tool2.png"));
        game.up();
    }
}

TEST(GrillGame, TheBackKeyLeadsToTheGardenAndEndsTheSizzling) {
    Game game;
    playUpToGrill(game);
    game.wait(2);
    game.expectBackLeadsTo("MainView6");
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_TRUE(globals.ViwCanOpen[9]);
}

}  // namespace
}  // namespace pomvale

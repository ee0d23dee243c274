/*
 * Races the child's boat against the computer's and checks the clock, the speeds, the stars and
 * the result page. A test starts with startRace and taps for itself, or lets a player routine
 * bring the race to a chosen end. The finishing times are then read from FyourScore and
 * FcompScore, which the result page must show as well. Speeds come from measureSpeed, which itself
 * uses up 0.4 seconds of the race, so the waits around it are reckoned with that.
 */
#include <algorithm>

#include "drive/players/boat_race_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = boat_race_player;

constexpr const char* kBooster = "SR_Effect-button.png";
// The seconds the computer's boat takes, to within 0.3, in the races where the child comes second.
constexpr float kComputerTime = 37.3f;

/// The child's boat, as against its small marker.
const Node& boatOf(const Game& game) {
    const std::vector<const Node*> boats = game.findAll("SR_Boat-1.png");
    return **std::ranges::find(boats, 1.0f, &Node::scaleX);
}

/// The distance of one step, over the next three.
float measureSpeed(Game& game) {
    game.wait(0.1f);
    const float from = boatOf(game).x();
    game.wait(0.3f);
    // Three steps take 0.3 seconds, so a boat that moves 30 in that time has a speed of 10.
    // Rounding removes small errors of the float positions.
    return std::round((boatOf(game).x() - from) / 3);
}

int starsLit(Game& game) {
    game.wait(2);
    return int(std::ranges::count_if(game.findAll("Congratulations_star.png"), &Node::isVisible));
}

void expectTimesShown(const Game& game) {
    // Times are shown with two decimals, so 37.3 must read 37.30.
    for (const float time : {globals.FyourScore, globals.FcompScore}) {
        EXPECT_TRUE(game.shows(fmt::format("{:.2f}", time))) << time;
    }
}

/// The result shows, beside the child, the driver of the computer's boat.
void expectOpponentShown(const Game& game) {
    const std::vector<const Node*> badges = game.findAll("Congratulation_CharacterBack.png");
    // The computer's badge is known by the boat it hangs on, and its first child bears the name of
    // the driver's picture.
    const auto computers =
        std::ranges::find(badges, "SR_Boat-2.png", [](const Node* badge) { return badge->parent()->name(); });
    ASSERT_NE(computers, badges.end());
    const std::string driver = (*computers)->children().front()->name();
    EXPECT_THAT(game.resultPortraits(), ElementsAre("Congratulation_Char1.png", driver));
}

void startRace(Game& game) {
    game.begin(kBoatRaceGame);
    player::start(game);
}

TEST(BoatRace, TheFirstBoatHomeWinsByTheGamesClock) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Game game({.seed = seed});
        startRace(game);
        const float start = game.now() - 0.2f;  // The hint has taken this long to go.
        // The whistle blows at the start and at the end, so the second one stops the rowing.
        player::race(game, true, [&] { return game.timesHeard("whistle.mp3") == 2; });
        const float raced = game.now() - start;
        waitForResult(game);

        EXPECT_NEAR(globals.FyourScore, raced, 0.3f);
        // The child must win by one to five seconds with each of these seeds.
        EXPECT_NEAR(globals.FcompScore - globals.FyourScore, 3, 2);
        EXPECT_EQ(starsLit(game), 3);
        expectTimesShown(game);
        expectOpponentShown(game);
        game.expectWin();
    }
}

TEST(BoatRace, SecondPlaceLightsAStarAndPaysNone) {
    for (const std::uint32_t seed : {1, 2}) {
        Game game({.seed = seed});
        game.begin(kBoatRaceGame);
        player::comeSecond(game);
        EXPECT_NEAR(globals.FcompScore, kComputerTime, 0.3f);
        EXPECT_GT(globals.FyourScore, globals.FcompScore);
        // A star lit on the result page is not a star paid: one shows here, yet the game ends as a
        // loss.
        EXPECT_EQ(starsLit(game), 1);
        expectTimesShown(game);
        expectOpponentShown(game);
        game.expectLoss();
    }
}

TEST(BoatRace, TheCountdownEndsARaceThatIsNotFinished) {
    Game game;
    game.begin(kBoatRaceGame);
    player::lose(game);
    game.expectHeardInOrder({"Boat 1.mp3", "whistle.mp3", "Be quick.mp3", "boat get power.mp3",
                             "Hey Let's be Faster.mp3", "Hurry Up.mp3", "boat get power.mp3", "whistle.mp3",
                             "Washing machine buttons.mp3", "Try again please.mp3"});
    EXPECT_EQ(game.timesHeard("Washing machine buttons.mp3"), 5);
    // Zero stands for a race without a finish. The page must turn it into a dash and not print it
    // as a time.
    EXPECT_EQ(globals.FyourScore, 0);
    EXPECT_EQ(starsLit(game), 0);
    EXPECT_TRUE(game.shows(fmt::format("{:.2f}", globals.FcompScore)));
    EXPECT_TRUE(game.shows("\u2014")) << "a dash for the child's boat, which has no time";
    EXPECT_FALSE(game.shows("0.00"));
    expectOpponentShown(game);
    game.expectLoss();
}

TEST(BoatRace, TapsSpeedTheBoatUpAndRestSlowsIt) {
    Game game;
    startRace(game);
    EXPECT_EQ(measureSpeed(game), 10);
    for (int i = 0; i < 3; ++i) game.tap(game.find("SR_boat-Button.png"));
    EXPECT_EQ(measureSpeed(game), 12) << "a button that is still moving takes no tap";

    for (int i = 0; i < 9; ++i) player::tapThrottle(game);
    // A round takes 0.4 seconds of measuring and 0.6 of waiting, so the boat loses 3 a second down
    // to 11 and then stays there.
    for (const float speed : {26, 23, 20, 17, 14, 11, 11}) {
        EXPECT_EQ(measureSpeed(game), speed);
        game.wait(0.6f);
    }
    EXPECT_FALSE(game.shows(kBooster));
    EXPECT_NEAR(boatOf(game).windowPosition().x, 408, 0.1f) << "the view follows";
}

TEST(BoatRace, TheEleventhTapEarnsABoostOfSixSeconds) {
    Game game;
    startRace(game);
    for (int i = 0; i < 11; ++i) player::tapThrottle(game);
    game.wait(1.5f);
    EXPECT_FALSE(game.shows(kBooster));
    game.wait(0.6f);
    game.tap(game.find(kBooster));
    // A tap on the throttle during the boost must not add to the speed of 40.
    player::tapThrottle(game);
    game.wait(5);
    EXPECT_EQ(measureSpeed(game), 40);
    // The first measurement still fell within the six seconds; this wait and the next measurement,
    // 0.9 seconds together, lead past them.
    game.wait(0.5f);
    EXPECT_EQ(measureSpeed(game), 25);
}

TEST(BoatRace, ABoosterThatIsDueDoesNotShowAfterTheEnd) {
    Game game;
    startRace(game);
    game.waitForSound("Washing machine buttons.mp3", 60);
    // The taps come so late in the countdown that the booster, due about two seconds after them,
    // would appear when the race is over.
    game.wait(2);
    for (int i = 0; i < 11; ++i) player::tapThrottle(game);
    EXPECT_EQ(game.timesHeard("Boat button.mp3"), 11);
    waitForResult(game);
    EXPECT_FALSE(game.shows(kBooster));
}

TEST(BoatRace, CanBeLeftOnlyOnceItHasStarted) {
    Game game;
    game.begin(kBoatRaceGame);
    game.wait(1);
    // Before the start neither the button nor the back key may leave the race, so the scene stays
    // the same.
    game.tap(game.find("back.png"));
    game.expectBackLeadsTo("SwimmingRace");
    player::start(game);
    game.wait(1);
    game.expectBackLeadsTo("MainView6");
    EXPECT_THAT(game.loops(), IsEmpty());
}

}  // namespace
}  // namespace pomvale

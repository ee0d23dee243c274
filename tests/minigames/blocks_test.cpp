/*
 * Builds block towers with a finger while the pieces fall and settle, and checks the rules for a
 * finished tower on their own. startPuzzle gets the wanted puzzle and starts play; then build or
 * carry moves pieces, and the tests read positions, sounds and the result. Tags count from 1, and
 * player::plan tells where the loose pieces belong. The point {512, 740} lies on the wall, so a
 * touch there takes no piece, but a finger resting there holds back the check for a win.
 */
#include <algorithm>

#include "drive/players/blocks_player.h"
#include "minigames/puzzles/blocks/puzzles.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = blocks_player;

constexpr const char* kLanding = "toy put in shadow.mp3";
constexpr const char* kReward = "particle 1.mp3";

/// Opens the game afresh until it has drawn this puzzle.
void beginPuzzle(Game& game, int number) {
    do game.begin(kBlocksGame);
    while (player::puzzleNumber(game) != number);
}

void startPuzzle(Game& game, int number) {
    beginPuzzle(game, number);
    player::start(game);
}

// Counts by prefix, for sounds of which a test knows just the beginning, such as the voices that
// start with "KEEP IT UP".
int timesHeardAny(const Game& game, std::string_view beginning) {
    return int(std::ranges::count_if(game.sounds(), [&](const auto& file) { return file.starts_with(beginning); }));
}

class EachBlockPuzzle : public testing::TestWithParam<int> {};

TEST_P(EachBlockPuzzle, IsStackedOnItsOutlinesAndStaysStanding) {
    Game game;
    startPuzzle(game, GetParam());
    // The pieces must earn no reward from where they first come to rest, so this is checked before
    // anything is built.
    game.tap({512, 740});
    game.wait(3);
    EXPECT_EQ(game.timesHeard(kReward), 0) << "a piece fell into its place";

    // A finger that rests on the wall puts the check off, while the tower has time to topple.
    player::build(game, player::plan(GetParam()));
    game.down({512, 740});
    game.wait(8);
    // After eight seconds a piece may be less than 6 units from its planned place and at most one
    // degree from upright; more means that the tower slides or tips.
    for (const auto& [tag, place] : player::plan(GetParam())) {
        EXPECT_LT(distance(player::piece(game, tag).position(), place), 6) << "piece " << tag;
        EXPECT_NEAR(player::piece(game, tag).rotation(), 0, 1) << "piece " << tag;
    }
    // No result may come while the finger is down. Lifting it lets the check go on, and the result
    // must follow within 3.1 seconds.
    EXPECT_EQ(game.result(), "none");
    game.up();

    waitForResult(game, 3.1f);
    game.expectHeardInOrder({"Arrange the parts at the right place.mp3", "objects fall down.mp3", kPickSound,
                             "toys down in box.mp3", kLanding, kReward, "congratulations.mp3"});
    EXPECT_GT(timesHeardAny(game, "Appr"), 0);
    game.expectWin();
}

// Range leaves out its end, hence the + 1 to reach the last puzzle.
INSTANTIATE_TEST_SUITE_P(BlockPuzzle, EachBlockPuzzle, testing::Range(1, blocks::kPuzzleCount + 1));

// Lays out a finished tower from the plan without playing, applies one change to it and asks the
// rules again.
TEST(BlockPuzzle, RulesTellAFinishedTowerFromANearMiss) {
    using blocks::Arrangement;
    // Tags start at 1 and the vector at 0. Whole entries change places, so box and rotation move
    // together.
    const auto swap = [](int one, int other) {
        return [=](Arrangement& now) { std::swap(now.pieces[one - 1], now.pieces[other - 1]); };
    };
    // Sets the rotation outright instead of adding to it. At -360.9 the arch is 0.9 degrees from
    // upright after its full turn and still passes, while 1 degree fails.
    const auto turn = [](int tag, float degrees) {
        return [=](Arrangement& now) { now.pieces[tag - 1].rotation = degrees; };
    };
    const auto shift = [](int tag, Vec2 by) {
        return [=](Arrangement& now) {
            now.pieces[tag - 1].box.x += by.x;
            now.pieces[tag - 1].box.y += by.y;
        };
    };
    const struct {
        int puzzle;
        const char* what;
        std::function<void(Arrangement&)> change;
        bool isComplete;
    } kCases[]{
        {1, "the arch has made a full turn", turn(3, -360.9f), true},
        {1, "the arch is tilted", turn(3, 1), false},
        {1, "the upper floor is too low", shift(2, {0, -60}), false},
        {1, "the roof is too low", shift(1, {0, -70}), false},
        {2, "the ledges change places", swap(8, 9), true},
        {2, "two turrets change places", swap(6, 11), true},
        {2, "a turret is missing", shift(7, {300, 0}), false},
        {3, "the hat is missing", shift(1, {300, 0}), false},
        {4, "the pumpkin is missing", shift(8, {300, 0}), false},
        {4, "the dome is missing", shift(1, {300, 0}), false},
        {5, "the ears change places", swap(1, 2), false},
        {5, "the cake's middle is on the floor", swap(5, 6), false},
        {5, "the cake's middle is upside down", turn(6, 180), false},
    };

    Game game;
    for (const auto& [number, what, change, isComplete] : kCases) {
        const blocks::Puzzle& puzzle = blocks::puzzle(number);
        const auto box = [](const std::string& picture, Vec2 at) { return Rect::around(at, Sprite(picture).size()); };
        Arrangement now;
        for (int k = 1; const Vec2 at : puzzle.outlines)
            now.outlines.push_back(box(blocks::outlinePicture(number, k++), at));
        for (int tag = 1; const blocks::PieceStart& start : puzzle.pieces) {
            const auto place = std::ranges::find(player::plan(number), tag, &player::Place::tag);
            // A fixed piece need not be in the plan, so the search may end without a find there;
            // place is read for loose pieces only.
            const Vec2 at = start.isFixed ? start.position : place->position;
            now.pieces.push_back({box(blocks::pieceName(number, tag++) + ".png", at)});
        }
        // The unchanged tower must pass first, or a refusal afterwards would say nothing about the
        // change.
        ASSERT_TRUE(blocks::isComplete(number, now)) << what;
        change(now);
        EXPECT_EQ(blocks::isComplete(number, now), isComplete) << what;
    }
}

TEST(BlockPuzzle, TheHintsOkTakesNoPieceThatLiesUnderIt) {
    Game game;
    beginPuzzle(game, 4);
    game.waitUntil("the start hint", [&] { return game.shows("Hint_done.png"); });
    waitUntilAtRest(game, game.find("Hint_done.png"));
    // Makes sure that the piece really lies under the button, as the test would prove nothing
    // otherwise.
    ASSERT_TRUE(player::piece(game, 4).windowBox().contains(Driver::centreOf(game.find("Hint_done.png"))));
    closeHint(game);
    game.wait(3);
    // If closing the hint had taken a piece, lifting this finger would drop it, and that would be
    // heard.
    game.tap({512, 740});
    EXPECT_EQ(game.timesHeard(kPickSound), 0);
    EXPECT_EQ(game.timesHeard("toys down in box.mp3"), 0) << "a piece was held";
}

TEST(BlockPuzzle, AHeldPiecePassesThroughWallsAndComesBackWhenLetGo) {
    Game game;
    startPuzzle(game, 1);
    const Node& roof = player::piece(game, 1);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1024, 0}, Vec2{1024, 768}}) {
        player::carry(game, {1, {850, 400}});
        game.slide(corner, 0.3f);
        game.wait(0.5f);
        EXPECT_FALSE(kWindowBox.contains(roof.position()));
        EXPECT_FALSE(game.shows("back.png"));
        // Emptied while the piece is still held outside, so the one landing counted below belongs
        // to this release.
        game.forgetSounds();
        game.up();
        game.wait(4);
        EXPECT_TRUE(kWindowBox.contains(roof.position()));
        EXPECT_TRUE(game.shows("back.png"));
        EXPECT_EQ(game.timesHeard(kLanding), 1);
    }
}

TEST(BlockPuzzle, AFixedPieceCannotBeTakenAndAPlaceRewardsOnce) {
    Game game;
    startPuzzle(game, 3);
    game.forgetSounds();
    // The fixed piece's place is given in the layer's coordinates, and the finger needs the
    // window's.
    game.drag(game.layer().toWindow({534, 50}), {512, 500});
    EXPECT_EQ(game.timesHeard(kPickSound), 0);

    // Sounds are not forgotten between the rounds, so a count of one after the second shows that
    // the same place paid nothing again.
    for (int round = 0; round < 2; ++round) {
        player::build(game, {player::plan(3).front()});
        game.wait(3);
        EXPECT_EQ(game.timesHeard(kReward), 1);
    }
}

TEST(BlockPuzzle, IsWonOnlyOnce) {
    Game game;
    startPuzzle(game, 1);
    player::build(game, player::plan(1));
    game.waitUntil("the win", [&] { return timesHeardAny(game, "KEEP IT UP") > 0; });
    enableInput();  // As any popup does, every few seconds.
    game.tap({512, 740});
    game.wait(5);
    EXPECT_EQ(timesHeardAny(game, "KEEP IT UP"), 1);
    EXPECT_EQ(game.timesHeard("congratulations.mp3"), 1);
}

TEST(BlockPuzzle, TheWinningVoiceIsNotCutOff) {
    // With all twins in each other's places only five pairs overlap, which is also a count of mere progress.
    Game game;
    startPuzzle(game, 2);
    auto places = player::plan(2);
    // The entries 0 and 1, 2 and 3, and 4 and 5 trade tags, so these pieces are built in their
    // twins' places.
    for (const int twin : {0, 2, 4}) std::swap(places[twin].tag, places[twin + 1].tag);
    player::build(game, places);
    game.waitUntil("the win", [&] { return timesHeardAny(game, "KEEP IT UP") > 0; });
    game.wait(0.5f);
    EXPECT_THAT(game.stoppedSounds(), Not(Contains(testing::StartsWith("KEEP IT UP"))));
}

TEST(BlockPuzzle, APieceWhoseReleaseWasLostFallsAtTheNextTouch) {
    Game game;
    startPuzzle(game, 1);
    player::carry(game, {1, {850, 500}});
    disableInput();
    // Input is off at this moment, so the game misses the lift and still holds the piece. The next
    // touch must let it go, and it falls from 500 to below 300.
    game.up();
    enableInput();
    game.down({200, 600});
    game.wait(3);
    EXPECT_LT(player::piece(game, 1).y(), 300);
}

TEST(BlockPuzzle, TheBackKeyLeadsToThePlayroom) {
    Game game;
    startPuzzle(game, 4);
    game.expectBackLeadsTo("MainView4");
}

}  // namespace
}  // namespace pomvale

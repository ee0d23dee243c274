/*
 * Checks the pipe puzzle on two levels. The network is first tested alone, with joins made up from
 * lists of piece numbers, to see which pieces hint after a turn and when the water reaches each
 * piece. The game is then played by touch: the pieces are turned until they connect, the valve is
 * opened and the overlays on the pieces are compared with the expected way. A geometric test links
 * the two levels by showing that the boxes of the sprites overlap exactly when their arms meet.
 */
#include <set>

#include "drive/players/pipes_player.h"
#include "minigames/cleaning/pipes/pipe_network.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = pipes_player;
using Pieces = std::vector<std::size_t>;

constexpr const char* kWaterLoop = "water can water pour.mp3";

/// The pieces in which an overlay of this kind shows.
Pieces showing(const Game& game, std::string_view overlay) {
    Pieces found;
    for (std::size_t number = 1; number <= 15; ++number) {
        for (const auto& child : player::piece(game, number).children()) {
            // Overlays are matched by the start of their name, and one with zero opacity counts as
            // hidden. The numbers come out in ascending order, so an expected list has to be
            // sorted as well.
            if (child->name().starts_with(overlay) && child->opacity() > 0) found.push_back(number);
        }
    }
    return found;
}

/// A network in which only the neighbours within these runs join.
PipeNetwork networkOf(const std::vector<Pieces>& runs) {
    std::set<std::pair<std::size_t, std::size_t>> links;
    for (const Pieces& run : runs) {
        // Starting at 1 makes an empty run add no link. std::minmax sorts each pair, so a link
        // made from 5 to 4 is also found when asked for as 4 and 5.
        for (std::size_t i = 1; i < run.size(); ++i) links.insert(std::minmax(run[i - 1], run[i]));
    }
    // The links are captured by copy because the network outlives this function.
    return PipeNetwork([links](std::size_t one, std::size_t other) { return links.contains(std::minmax(one, other)); });
}

TEST(PipeNetwork, HintsFollowTheWayBackToTheInlet) {
    // Piece 0 is the inlet and never blinks itself. In the first case the way from 8 leads over 5,
    // 2 and 1 to 0, so there is no gap and all four blink. Without the link to 0, as in the
    // second, the gap is met and nothing blinks. A gap does not always silence the hint, though:
    // the third case reports one and still blinks.
    const struct {
        std::vector<Pieces> runs;
        std::size_t turned;
        bool metGap;
        Pieces blinking;
    } cases[]{
        {{{0, 1, 2, 5, 8}}, 8, false, {1, 2, 5, 8}},
        {{{1, 2, 5, 8}}, 8, true, {}},
        {{{1, 2, 5, 4}}, 4, true, {1, 2, 4, 5}},
        {{{0, 1, 2, 5, 6, 9, 8}}, 8, true, {1, 2, 5, 6, 8, 9}},
        {{{0, 1, 2, 5, 8, 11, 10, 7}}, 7, false, {1, 2, 5, 7, 8, 10, 11}},
        {{{0, 1, 2, 5, 6, 9}}, 9, false, {1, 2, 5, 6, 9}},
        {{{0, 1, 2, 5, 8, 11, 12, 9}}, 9, false, {1, 2, 5, 8, 9, 11, 12}},
        {{}, 1, true, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.runs));
        PipeNetwork::Marks expected;
        // Marks hold no order, so the pieces may be listed in any.
        for (const std::size_t piece : each.blinking) expected.set(piece);
        const PipeNetwork::Hint hint = networkOf(each.runs).hintAfterTurn(each.turned);
        EXPECT_EQ(hint.metGap, each.metGap);
        EXPECT_EQ(hint.blinking, expected);
    }
}

TEST(PipeNetwork, WaterSkipsEarlyGapsAndWaitsAtLateOnes) {
    const PipeNetwork network = networkOf({{0, 1, 2, 5, 4, 7, 10, 11, 14, 15}});
    // An assertion, because the connection is dereferenced below and is empty if no way is found.
    ASSERT_TRUE(network.connection());
    std::vector<std::pair<std::size_t, long>> beats;
    for (const auto& step : network.waterSteps(network.connection()->pathId)) {
        // Delays become whole beats of 0.3 seconds. Rounding is needed because a float quotient
        // may fall just short of a whole number, which a plain cast would cut down by one.
        beats.emplace_back(step.piece, std::lround(step.delay / 0.3f));
    }
    // The pieces follow one beat apart up to 14 at beat 8, but 15 comes at beat 10, or 3.0
    // seconds: one beat is waited out there.
    const decltype(beats) expected{{1, 1}, {2, 2}, {5, 3}, {4, 4}, {7, 5}, {10, 6}, {11, 7}, {14, 8}, {15, 10}};
    EXPECT_EQ(beats, expected);
}

TEST(PipesGame, EachOfTheThreeWaysIsPlayedToItsStars) {
    // The pieces of each way are sorted by number, not listed in the order of the flow, to match
    // what showing() returns.
    const std::array<Pieces, 3> ways{
        {{1, 2, 4, 5, 7, 10, 11, 14, 15}, {1, 2, 5, 8, 11, 12, 15}, {1, 2, 5, 8, 10, 11, 13, 14, 15}}};
    for (std::uint32_t seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        Game game({.seed = seed});
        game.begin(kPipesGame);
        player::start(game);
        // The player numbers the ways from 1, the array from 0. Seeds 0 to 5 therefore play each
        // way twice.
        player::connect(game, int(seed % 3) + 1);
        EXPECT_EQ(showing(game, "PlumpingView_Hint"), ways[seed % 3]);
        player::openValve(game);
        waitForResult(game);
        // Water may also show in pieces beside the way, so only the presence of the way is
        // required, whereas the hints above must match exactly.
        EXPECT_THAT(showing(game, "PlumpingView_Water"), testing::IsSupersetOf(ways[seed % 3]));
        game.expectHeardInOrder({"A AW THE WATER PIPE IS BROKEN.mp3", "The pipe seems broken.mp3", "pipe flip.mp3",
                                 "Well done.mp3", "Wheel tap.mp3", kWaterLoop, "Wow.mp3", "congratulations.mp3"});
        game.expectWin();
    }
}

// This holds the pictures to their sizes.
TEST(PipesGame, PiecesJoinExactlyWhereTheirArmsMeet) {
    using namespace pipe_layout;
    Game game;
    const auto standing = [](std::size_t number, int quarters) {
        Sprite* sprite = create<Sprite>(fmt::format("PlumpingView_Pipe_{}.png", int(kPieces[number].kind)));
        sprite->setPosition(kPieces[number].position);
        sprite->setAnchor(kPieces[number].anchor);
        sprite->setRotation(90 * float(quarters));
        return sprite->box();
    };
    // The sides go clockwise, so adding one to a side is the same as a quarter turn.
    enum { Up, Right, Down, Left };
    const std::map<Kind, std::set<int>> arms{
        {Straight, {Up, Down}}, {Elbow, {Up, Left}}, {Cross, {Up, Right, Down, Left}}, {Tee, {Right, Down, Left}}};
    const auto reaches = [&](std::size_t number, int quarters, int side) {
        // The side is turned back into the unrotated picture; adding 4 keeps the value from going
        // negative. An elbow has arms up and left: after one quarter, Right gives (1 + 4 - 1) % 4
        // = 0, which is Up, so it now reaches to the right.
        return arms.at(kPieces[number].kind).contains((side + 4 - quarters) % 4);
    };
    const auto checkPair = [&](std::size_t one, std::size_t other, int side) {
        // One number covers all 16 pairs of rotations: 6, for example, means one quarter for the
        // first piece and two for the other. The other piece is asked about the opposite side, so
        // Down (2) becomes Up (0).
        for (int turns = 0; turns < 16; ++turns) {
            EXPECT_EQ(standing(one, turns / 4).overlaps(standing(other, turns % 4)),
                      reaches(one, turns / 4, side) && reaches(other, turns % 4, (side + 2) % 4))
                << one << " and " << other << " at " << turns;
        }
    };
    for (std::size_t number = kFirstTurnable; number <= kLastTurnable; ++number) {
        // Pieces are numbered down columns of three, so 3 and 4 are no neighbours, and the piece
        // to the right is three further on. This check needs no upper bound as long as the last
        // turnable number is a multiple of three.
        if (number % 3 != 0) checkPair(number, number + 1, Down);
        if (number + 3 <= kLastTurnable) checkPair(number, number + 3, Right);
    }
    // Lying across, as it does after every scramble, the first piece cuts off the inlet.
    EXPECT_FALSE(standing(0, 0).overlaps(standing(1, 1)));
}

TEST(PipesGame, TheWheelIsLockedUntilThePipeIsWholeAndThePiecesAfterwards) {
    Game game;
    game.begin(kPipesGame);
    player::start(game);
    game.drag(Driver::centreOf(game.find("PlumpingViewWheelNW.png")) + Vec2{0, 30}, {500, 700}, 3);
    EXPECT_EQ(game.timesHeard("Wheel tap.mp3"), 0);
    player::connect(game, 1);
    // Once the pipe is whole the pieces no longer turn, so the player cannot bring piece 2 to the
    // wanted position and throws.
    EXPECT_THROW(player::turnTo(game, 2, 0), DriveError);
}

TEST(PipesGame, TheLampSwitchesAndTheBackKeyLeadsToTheBathroom) {
    Game game;
    game.begin(kPipesGame);
    player::start(game);
    game.tap(game.find("PlumpingView_bulb.png"));
    game.tap(game.find("PlumpingView_bulb.png"));
    EXPECT_FALSE(game.shows("PlumpingView_light.png"));
    game.expectBackLeadsTo("MainView3");
    EXPECT_TRUE(globals.DirectViewOpen[4]);
}

TEST(PipesGame, TheOpeningWaitsForTheHintWhateverWasPlayedBefore) {
    Game game;
    // The floor game is begun first so that the pipes start with whatever state it leaves behind.
    // The hint is never closed here, so the opening voice has to stay silent.
    game.begin(kFloorGame);
    game.begin(kPipesGame);
    game.wait(3);
    EXPECT_EQ(game.timesHeard("A AW THE WATER PIPE IS BROKEN.mp3"), 0);
}

TEST(PipesGame, TheWaterIsHeardAlthoughTheLastMoveClicksTheWheel) {
    Game game;
    game.begin(kPipesGame);
    player::start(game);
    player::connect(game, 2);
    game.down(Driver::centreOf(game.find("PlumpingViewWheelNW.png")));
    for (int moves = 1; moves <= 150; ++moves) {
        // The pause sets the last move apart from the 149 before it, so that the click of the
        // wheel falls together with the start of the water.
        if (moves == 150) game.wait(0.3f);
        game.move(game.finger() - Vec2{1, 0});
    }
    game.wait(2);
    // The match is exact: the water must be sounding, and no other loop with it.
    EXPECT_THAT(game.loops(), ElementsAre(kWaterLoop));
}

}  // namespace
}  // namespace pomvale

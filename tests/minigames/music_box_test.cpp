/*
 * Repairs the music box and then turns its wheel, checking both phases and the change between
 * them. Parts must be carried to their own outlines and the screws, parts 5 and 6, rubbed tight;
 * after that the carts go on the wheel, which is wound by rubbing its hub. The tests count moves
 * exactly to pin the limits, and use sounds to tell a part that was fitted from one that was sent
 * back.
 */
#include "drive/players/music_box_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = music_box_player;

constexpr const char* kFitted = "machine parts joint.mp3";
constexpr const char* kSentBack = "Tool back.mp3";
constexpr const char* kCartsVoice = "arrange the toy carts on the music box.mp3";
constexpr const char* kWinding = "Ferris wheel move left.mp3";
constexpr const char* kTune = "Ferris wheel move right.mp3";

int ticksShown(const Game& game) {
    int ticks = 0;
    // The ticks are in the scene before they are earned, so only the visible ones are counted,
    // each adding 1.
    for (const Node* tick : game.findAll("PC_RightMark.png")) ticks += tick->isVisible();
    return ticks;
}

TEST(MusicBoxGame, IsPlayedToItsStars) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Game game({.seed = seed});
        game.begin(kMusicBoxGame);
        play(game);
        game.expectHeardInOrder({"put the gear at the right place.mp3", "tighten the screw.mp3", "screw tight.mp3",
                                 kCartsVoice, kWinding, kTune, "particle 2.mp3", "congratulations.mp3"});
        // Six parts of the box and three carts use the same sound.
        EXPECT_EQ(game.timesHeard(kFitted), 6 + 3);
        EXPECT_EQ(game.timesHeard("tighten the screw.mp3"), 1);
        for (const auto& cart : player::wheel(game).children()) {
            // A child turns with its parent, so each cart needs the opposite rotation to stay
            // upright: with the wheel at 30 degrees a cart stands at -30.
            EXPECT_EQ(cart->rotation(), -player::wheel(game).rotation());
        }
        game.expectWin();
    }
}

TEST(MusicBoxGame, APartFitsOnlyItsOwnOutlineAndAScrewTurnsOnlyInItsHole) {
    Game game;
    game.beginPlay(kMusicBoxGame);
    player::carryPart(game, 1, player::outline(game, 3).position());
    EXPECT_EQ(game.timesHeard(kSentBack), 1);
    EXPECT_EQ(game.timesHeard(kFitted), 0);

    // A loose screw can be taken out again.
    const Vec2 hole = player::outline(game, 5).position();
    player::fitPart(game, 5);
    player::carryPart(game, 5, {500, 600});
    game.wait(0.5f);
    // The screw has been carried off, so rubbing its empty hole must have no effect.
    player::rub(game, hole, 20);
    EXPECT_EQ(game.timesHeard("screw tight.mp3"), 0);

    player::fitPart(game, 5);
    game.wait(0.3f);
    // 120 moves leave the screw one short, and the single move below makes the tick appear. This
    // pins the limit from both sides.
    player::rub(game, hole, 120);
    EXPECT_EQ(ticksShown(game), 0);
    player::rub(game, hole, 1);
    EXPECT_EQ(ticksShown(game), 1);

    game.expectBackLeadsTo("MainView2");
    EXPECT_TRUE(globals.DirectViewOpen[2]);
}

TEST(MusicBoxGame, ATappedPartStaysOnThePanel) {
    Game game;
    game.beginPlay(kMusicBoxGame);
    game.wait(2);
    const Node& item = game.find("MB_MainPart1.png");
    const Node& twin = *game.findAll("MB_MainPart1.png").back();
    game.tap(item);
    EXPECT_EQ(game.timesHeard(kSentBack), 1);
    // The check runs during the wait and not just at its end, so a twin that appears for a single
    // step is caught too.
    game.afterStep = [&] { EXPECT_FALSE(Driver::isSeen(twin)); };
    game.wait(0.5f);
}

TEST(MusicBoxGame, ThePhaseChangesOnceHoweverSoonTheLastScrewFollowsTheLastGear) {
    // The gears are then due to start after the wheel has been built, and just after the flash.
    for (const float pause : {0.0f, 0.5f}) {
        Game game;
        game.beginPlay(kMusicBoxGame);
        for (const int part : {1, 2, 3, 5, 6}) player::fitPart(game, part);
        player::tighten(game, 5);
        const Vec2 lastScrew = player::outline(game, 6).position();
        // The last screw is left one move short of tight. Once gear 4 is in place, a single
        // further move completes the repair at a moment the test can choose.
        player::rub(game, lastScrew, 120);

        // In one move, as a slide would cross the screw and turn it.
        game.tap(game.find("MB_PanelUp.png"));
        game.wait(0.7f);
        game.down(Driver::centreOf(game.find("MB_MainPart4.png")));
        game.move(player::outline(game, 4).position() - Vec2{0, 100});
        game.up();
        game.wait(pause);
        player::rub(game, lastScrew, 1);

        game.wait(3.3f);
        // By now the change must be over: the flash is at rest, the parts of the first phase are
        // gone and the carts have stopped moving. A change started twice would leave actions
        // running here or repeat the voice checked below.
        EXPECT_FALSE(game.find("White_Img.png").hasActions());
        EXPECT_THAT(game.findAll("MB_MainPart1.png"), IsEmpty());
        for (const Node* cart : game.findAll("MB2_MainItem1.png")) EXPECT_FALSE(cart->hasActions());
        game.wait(6);
        EXPECT_EQ(game.timesHeard(kCartsVoice), 1);
    }
}

TEST(MusicBoxGame, TheWheelTakesThreeCartsAndThenAHundredMoves) {
    Game game;
    game.beginPlay(kMusicBoxGame);
    player::repair(game);
    const Vec2 hub = player::wheel(game).position();
    const std::vector<Vec2> seats = player::emptySeats(game);
    ASSERT_EQ(seats.size(), 3);

    // One cart may be seated several times, but a seat takes only one.
    for (const Vec2 seat : {seats[0], seats[0], seats[1], seats[2]}) {
        player::carryCart(game, 2, seat);
        game.wait(0.6f);
        player::rub(game, hub, 10);
    }
    EXPECT_EQ(game.timesHeard(kSentBack), 1);
    EXPECT_THAT(player::emptySeats(game), IsEmpty());
    EXPECT_EQ(game.timesHeard(kWinding), 0);

    game.wait(2);
    // Rubbing away from the hub must not count either. If these ten moves did, the tune would
    // start before the 99 below were done.
    player::rub(game, {900, 400}, 10);
    player::rub(game, hub, 99);
    EXPECT_EQ(game.timesHeard(kTune), 0);
    player::rub(game, hub, 1);
    EXPECT_EQ(game.timesHeard(kTune), 1);
    // The win must not come at once after the tune starts: after 4.8 seconds there is still no
    // result, and it is then awaited with a limit of 0.3.
    game.wait(4.8f);
    EXPECT_EQ(game.result(), "none");
    waitForResult(game, 0.3f);
}

}  // namespace
}  // namespace pomvale

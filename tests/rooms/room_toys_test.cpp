/*
 * Checks the behaviour that belongs to single rooms: dialogs and bubbles in the bedroom, the
 * ferris wheel, the chalkboard, the kitchen's trash, piano and doors, and the garden's grill. A
 * test plans a chore or request first, then jumps to the room, because the room is set up from
 * that state. Places in a room go through onScreen before a touch, while bare coordinates are
 * places in the window. Outcomes are read from node properties, sounds, running loops and the
 * scene's name.
 */
#include "drive/players/house_player.h"
#include "engine/dot_node.h"
#include "support/game.h"

// What is a room's own.

namespace pomvale {
namespace {

using namespace house_player;

// Finds the board by its type, as the first DotNode in the scene. Where there is none it throws,
// so the test ends with a reason instead of following a null pointer.
const DotNode& chalkboard(const Game& game) {
    for (const Node* node : game.nodes()) {
        if (const auto* chalk = dynamic_cast<const DotNode*>(node)) return *chalk;
    }
    throw DriveError("there is no chalkboard");
}

std::size_t chalkDots(const Game& game) { return chalkboard(game).dotCount(); }

TEST(Bedroom, TheNewDayDialogAnswersOnlyWhileItShows) {
    Game game;
    jumpToRoom(game, 1);
    askForNewDay(game);
    game.tap(game.find("close.png"));
    // Only 0.2 seconds after the close button, done.png can still be found and tapped, but it must
    // no longer start the new day. The two taps a second later must have no effect either.
    game.wait(0.2f);
    game.tap(game.find("done.png"));
    game.wait(1);
    game.tap({582, 260});
    game.tap(kWindowCentre);
    game.wait(2);
    EXPECT_EQ(game.sceneName(), "MainView1");
    EXPECT_FALSE(game.shows("NewDayPopup.png"));
}

TEST(Bedroom, TheNewDayBubbleAnswersInFrontOfTheLamp) {
    Game game;
    jumpToRoom(game, 1);
    // Brings her up beside the lamp and then to the bubble, where both could claim the tap. The
    // dialog's appearance shows that the bubble got it.
    walkTo(game, {982, 440});
    walkTo(game, {950, 410});
    game.tap(game.find("ViewPopup20.png"));
    game.wait(0.6f);
    EXPECT_TRUE(game.shows("NewDayPopup.png"));
}

TEST(Bedroom, TheDressUpBubbleAnswersOutToItsEdge) {
    Game game;
    jumpToRoom(game, 1);
    waitForRoom(game);
    // The point is in the bubble's own coordinates and is converted to the window, so the tap
    // lands near the edge instead of on the middle.
    game.tap(game.find("ViewPopup18.png").toWindow({320, 170}));
    game.waitForScene("Dressup_View", 2);
}

TEST(LivingRoom, TheFerrisWheelRidesOnceAndNotWhileItIsBroken) {
    for (const bool broken : {false, true}) {
        Game game;
        if (broken) planChore(2);
        jumpToRoom(game, 2);
        // The second tap comes 5 seconds into the ride and must not start another: one sound is
        // heard in all.
        for (const float wait : {5.0f, 8.1f}) {
            game.tap(onScreen(game, {1060, 125}));
            game.wait(wait);
        }
        game.wait(1);
        // A whole ride is 13 quarter turns, 1170 degrees or three and a quarter rounds. A broken
        // wheel stays at 0.
        EXPECT_NEAR(game.find("MainView2_middle.png").rotation(), broken ? 0 : 13 * 90, 2);
        EXPECT_EQ(game.timesHeard("Ferris wheel move right.mp3"), broken ? 0 : 1);
    }
}

TEST(Playroom, ChalkStaysUntilTheDusterWipesIt) {
    Game game;
    jumpToRoom(game, 4);
    game.wait(2.1f);
    game.drag(onScreen(game, {1730, 500}), onScreen(game, {1990, 500}));
    EXPECT_GT(chalkDots(game), 150);
    // The stroke crosses 260 units of the board, yet the view is still at the room's right end:
    // drawing must not scroll it.
    EXPECT_EQ(heroine(game).parent()->x(), -1024);
    game.tap(game.find("Mainview4_Duster.png"));
    EXPECT_EQ(chalkDots(game), 0);

    // A quick stroke that comes onto the board from the rug leaves chalk on the board only.
    game.wait(2);
    game.down({230, 168});
    // One move spans the whole way from the rug to the board, so the stroke has to be cut where
    // the board begins.
    game.move({800, 518});
    game.move({810, 513});
    game.up({810, 513});
    const Rect board = game.find("MainView4_Board_White.png").windowBox();
    const DotNode& chalk = chalkboard(game);
    // Makes sure there is chalk to check, since the loop below would pass on an empty board.
    EXPECT_GT(chalk.dotCount(), 5);
    // Dots are kept in the board node's coordinates, so each centre is converted before it is
    // compared with the picture's box in the window.
    for (const DotNode::Dot& dot : chalk.dots()) ASSERT_TRUE(board.contains(chalk.windowTransform()(dot.centre)));
    game.tap(game.find("Mainview4_Duster.png"));

    // The room holds still during a stroke, but not beyond one that ends under the overlay.
    game.down(onScreen(game, {1750, 500}));
    game.slide(onScreen(game, {1800, 500}), 0.2f);
    game.back();
    game.up();
    // Gives the room a change to show. The toy box is opaque after one step only if the room has
    // stopped holding still.
    planChore(5);
    game.step();
    EXPECT_EQ(game.find("MainView4_Toybox2.png").opacity(), kOpaque);
}

TEST(Kitchen, OnlyTrashThatStillLiesAboutCanBeTaken) {
    for (const bool hasChore : {true, false}) {
        Game game;
        if (hasChore) planChore(7);
        jumpToRoom(game, 5);
        walkTo(game, {480, 300});
        const int before = game.balance();
        if (hasChore) {
            // Dropped away from the bin, the piece must return to where it lay. Only then is the
            // chore done properly.
            game.drag(onScreen(game, {704, 146}), {600, 600});
            EXPECT_EQ(game.find("MainView_5_Dustbin_2.png").position(), (Vec2{704, 146}));
            throwTrash(game);
        }
        // Clears the sounds of the real throw, so that the count below covers only the drags from
        // places where nothing lies any more.
        game.forgetSounds();
        for (const Vec2 spot : {Vec2{215, 50}, Vec2{704, 146}})
            game.drag(onScreen(game, spot), onScreen(game, {120, 35}));
        EXPECT_EQ(game.timesHeard("Other button.mp3"), 0);
        // The flag counts as 1 or 0: the chore pays one star, and the empty drags pay nothing.
        EXPECT_EQ(game.balance(), before + hasChore);
    }
}

TEST(Kitchen, SheStaysOnTheFloorAtEitherEnd) {
    // Up the cupboards at the left, and over the laundry's door at the right, where she comes in.
    for (const auto& [spot, floor] : {std::pair{Vec2{200, 600}, Vec2{346, 220}}, {Vec2{3030, 600}, Vec2{3030, 297}}}) {
        Game game;
        jumpToRoom(game, 5);
        // She comes in at the right, so only the left spot needs her to be led across the room
        // first.
        if (spot.x < 1000) walkTo(game, {500, 200});
        pointAt(game, spot, 3);
        EXPECT_LT(distance(heroine(game).position(), floor), 3) << spot.x;
        game.up();
    }
}

TEST(Kitchen, ThePianoStopsByItselfOrWithTheRoom) {
    Game game;
    jumpToRoom(game, 5);
    game.tap(game.find("MainView5_Piano.png"));
    game.tap(game.find("MainView5_Piano.png"));
    // Two taps leave a single loop running, so the second does not start the music twice.
    EXPECT_THAT(game.loops(), ElementsAre("Piano Tap.mp3"));
    game.wait(6.4f);
    EXPECT_THAT(game.loops(), IsEmpty());

    game.tap(game.find("MainView5_Piano.png"));
    dropAtDoor(game, 2);
    game.waitForScene("LoadingScreen", 2);
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST(Kitchen, OfTwoDoorsTheFirstIsTakenAndNoneOnArrival) {
    Game game;
    jumpToRoom(game, 5);
    // This spot is within reach of two doors, and the one to room 6 must win.
    walkTo(game, {2858, 195});
    game.waitForScene("MainView6");

    goToRoom(game, 5);
    // Back in room 5 she arrives beside a door. Three seconds after a tap she must still be there,
    // not sent through it again.
    game.tap({300, 600});
    game.wait(3);
    EXPECT_EQ(game.sceneName(), "MainView5");
}

TEST(Garden, TheBarbecuesButtonGivesWayToTheGrillBubble) {
    Game game;
    planRequest(9);
    jumpToRoom(game, 6);
    walkTo(game, {1730, 470});
    EXPECT_TRUE(game.shows("img_PinkBtn.png"));
    // A step of 70 to the left brings her from the pink button to the grill's bubble, and the tap
    // must then start loading at once.
    walkTo(game, {1660, 470});
    game.tap(game.find("ViewPopup11.png"));
    EXPECT_EQ(game.sceneName(), "LoadingScreen");
}

TEST(Bedroom, NothingOpensOnTheWayToTheDressUp) {
    Game game;
    jumpToRoom(game, 1);
    openDressUp(game);
    // Tapped while the dress-up is already opening: the panel must not put a popup in its way.
    game.tap(game.find("SettingPnl_Star.png"));
    game.waitForScene("Dressup_View", 2);
    EXPECT_FALSE(globals.isCommonPopup || globals.IsItemOpen);
}

}  // namespace
}  // namespace pomvale

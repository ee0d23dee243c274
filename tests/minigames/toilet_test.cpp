/*
 * Takes the toilet game through its steps of cup, spray, brush and flush. Each player helper
 * finishes one step and leaves the game at the start of the next, so a test calls the earlier ones
 * to reach the step it is about. Sounds, the gauge and the nodes in sight then show whether the
 * step behaved. One test compares drawn pictures instead, because the dirt is wiped away bit by
 * bit.
 */
#include "drive/players/toilet_player.h"
#include "engine/progress_bar.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = toilet_player;

// Ends with the cup seated and the finger lifted, so a test has to grip the cup again before it
// can pump.
void playUpToPumping(Game& game) {
    game.beginPlay(kToiletGame);
    player::seatCup(game);
}

void playUpToBrushing(Game& game) {
    playUpToPumping(game);
    player::pump(game);
    player::sprayGerms(game);
}

// The cast to a reference throws if the node is no progress bar, so a wrong node cannot pass for
// an empty gauge.
float gauge(const Game& game) { return dynamic_cast<const ProgressBar&>(game.find("TV_progressBar.png")).percentage(); }

TEST(ToiletGame, IsPlayedToItsStars) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Game game({.seed = seed});
        game.begin(kToiletGame);
        play(game);
        game.expectHeardInOrder({"Aahhaaww,this toilet got cloth,Let's fix it.mp3", "Use the force cup.mp3",
                                 "cleaner drag.mp3", "hole open.mp3", "Perfect.mp3", "TV_GET RID OF THIS GERMS .mp3",
                                 "Kill the jerms.mp3", "Nice.mp3", "TV_NEED TO CLEAN IT WITH BRUSH.mp3",
                                 "Brush the toilet.mp3", "brush.mp3", "Amazing.mp3", "TV_IT'S SO CLEAN NOW .mp3",
                                 "Flush the tank.mp3", "Aww the toilet look so clean.mp3", "TV_VERY GOOD JOB DONE.mp3",
                                 "congratulations.mp3"});
        // Seven germs, each taking one spray and giving one kill.
        EXPECT_EQ(game.timesHeard("spray.mp3"), 7);
        EXPECT_EQ(game.timesHeard("insect kill.mp3"), 7);
        // Looks at the nodes by name prefix, so that germs and stuck dirt of any number are
        // covered.
        for (const Node* node : game.nodes()) {
            const bool isFilth = node->name().starts_with("Germs_") || node->name().starts_with("TV_Stuck");
            EXPECT_FALSE(isFilth && Driver::isSeen(*node)) << node->name();
        }
        game.expectWin();
    }
}

TEST(ToiletGame, TheBackKeyLeadsToTheBathroom) {
    Game game;
    playUpToPumping(game);
    game.expectBackLeadsTo("MainView3");
    EXPECT_TRUE(globals.ViwCanOpen[3]);
}

// The player's finger is still down as the cup's step ends, and as the brush's does.
TEST(ToiletGame, TheBackButtonComesBackAfterEachToolsStep) {
    Game game;
    playUpToPumping(game);
    player::pump(game);
    EXPECT_TRUE(game.shows("back.png")) << "after the cup";
    player::sprayGerms(game);
    player::brush(game);
    EXPECT_TRUE(game.shows("back.png")) << "after the brush";
    // Showing is not enough: the button must also answer and bring the bathroom up within a
    // second.
    game.tap(game.find("back.png"));
    game.waitForScene("MainView3", 1);
}

TEST(ToiletGame, DroppedToolsComeBackAndAreExplainedOnce) {
    Game game;
    game.beginPlay(kToiletGame);
    // Lets go of the tool away from its work. The second round can take the tool only if it has
    // come back, and would also repeat the spoken explanation if that were not kept to once.
    const auto dropTwice = [&](std::string_view tool) {
        for (int i = 0; i < 2; ++i) {
            player::take(game, tool);
            game.slide({850, 600}, 0.2f);
            game.up();
        }
    };
    // Each tool is dropped within its own step, before that step's work is done. The steps are
    // then completed as usual, which shows that the drops did no harm.
    dropTwice("TV_Cleaner.png");
    player::seatCup(game);
    player::pump(game);
    dropTwice("TV_Spray.png");
    player::sprayGerms(game);
    dropTwice("TV_Brush.png");
    player::brush(game);
    for (const char* voice : {"Use the force cup.mp3", "Kill the jerms.mp3", "Brush the toilet.mp3"}) {
        EXPECT_EQ(game.timesHeard(voice), 1) << voice;
    }
}

// The player lifts the finger as soon as the cup is seated.
TEST(ToiletGame, TheFirstGripStretchesTheCupALittleAndLettingGoLosesAStroke) {
    Game game;
    playUpToPumping(game);
    const Node& cup = player::inHand(game, "TV_Cleaner.png");
    game.down(Driver::centreOf(cup));
    // Three upward strokes of 10 units fill the gauge by 15 each, to 45, while the stretch of the
    // cup stays at 1.18.
    for (int stroke = 0; stroke < 3; ++stroke) {
        game.move(game.finger() + Vec2{0, 10});
        game.wait(0.15f);
    }
    EXPECT_NEAR(cup.scaleY(), 1.18f, 0.001f);
    EXPECT_EQ(gauge(game), 45);

    // Letting go takes one stroke of 15 back, from 45 to 30, returns the cup to its normal height
    // and brings the pointing hand back.
    game.up();
    EXPECT_EQ(cup.scaleY(), 1);
    EXPECT_EQ(gauge(game), 30);
    EXPECT_EQ(game.find("Common_Indication_Hand.png").opacity(), kOpaque);
}

TEST(ToiletGame, PushingDownOnAnEmptyGaugeCostsNothing) {
    Game game;
    playUpToPumping(game);
    game.down(Driver::centreOf(player::inHand(game, "TV_Cleaner.png")));
    // Two strokes down and one up. The gauge has to stay at 0 during the first two; if it went
    // below, the last would not bring it to exactly 15.
    for (const float rise : {-10.0f, -10.0f, 10.0f}) {
        game.move(game.finger() + Vec2{0, rise});
        game.wait(0.15f);
    }
    EXPECT_EQ(gauge(game), 15);
}

TEST(ToiletGame, DirtGoesWhereTheBrushPasses) {
    // Drawing is turned on for this test because screenshots are compared.
    Game game({.draws = true});
    playUpToBrushing(game);
    // The first picture is taken only after five seconds, so that movement from the start of the
    // step is not mistaken for wiped dirt.
    game.wait(5);
    const Image before = game.screenshot();
    player::take(game, "TV_Brush.png");
    game.slide({900, 60}, 0.2f);
    game.slide({480, 60}, 0.5f);
    // The brush is let go and given time to leave, so that it does not itself count as a change in
    // the second picture.
    game.up();
    game.wait(1.5f);
    const Image after = game.screenshot();

    // Of the stretch from 440 to 600 in the row at 180, which the brush crossed, more than 120
    // must have changed. The row at 480, which it never reached, must be exactly as before.
    EXPECT_GT(changedInRow(before, after, 180, 440, 600), 120);
    EXPECT_EQ(changedInRow(before, after, 480, 440, 600), 0);
}

TEST(ToiletGame, TheHandleAnswersOnlyWhileItsRingShows) {
    Game game;
    playUpToBrushing(game);
    player::brush(game);
    const Node& handle = game.find("TV_Handdle_new.png");
    // Repeated taps for 2.2 seconds come too early and do nothing. During the next two seconds the
    // handle starts to answer, and however many taps follow, the tank is flushed once.
    game.pester(handle, 2.2f);
    EXPECT_EQ(game.timesHeard("Flush the tank.mp3"), 0);
    game.pester(handle, 2);
    EXPECT_EQ(game.timesHeard("Flush the tank.mp3"), 1);
    waitForResult(game);
}

}  // namespace
}  // namespace pomvale

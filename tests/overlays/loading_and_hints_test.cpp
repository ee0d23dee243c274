/*
 * Covers the loading screen's choice of the next scene and the pointers that show a player where
 * to touch. For the loading screen the test sets the global flags, jumps there and watches when
 * and where it goes on. The pointer tests run inside a fixture that is a game itself, with the
 * hints added to whatever scene is current.
 */
#include "overlays/hint_animation.h"
#include "support/game.h"

namespace pomvale {
namespace {

TEST(LoadingScreen, RoutesAfterFiveAndAHalfSecondsWhateverTheBackKeyDoes) {
    // What is set before the jump and the scene that must follow. Fields left out of an entry stay
    // 0 or false.
    struct Route {
        int game = 0, room = 0;
        bool home = false, play = false;
        const char* scene;
    };
    // A game goes before all else, even with home asked for as well. Without one, home goes before
    // a room, a room is entered only together with play, and with nothing set the screen goes
    // home.
    const Route routes[]{
        {.game = kFloorGame, .room = 3, .home = true, .scene = "CleanView"},
        {.game = kDressUpGame, .room = 3, .scene = "LoadingScreen"},
        {.room = 3, .home = true, .scene = "ZIVUDUZOVERIZIV"},
        {.room = 3, .play = true, .scene = "MainView3"},
        {.room = 8, .play = true, .scene = "MainView1"},
        {.scene = "ZIVUDUZOVERIZIV"},
    };
    for (const Route& route : routes) {
        Game game;
        globals.IsPhaseRedirect = route.game != 0;
        globals.whichLevel = route.game;
        globals.Current_View = route.room;
        globals.redirectHome = route.home;
        globals.IsSubLevelOPn = route.play;
        jumpToScene(game, "LoadingScreen");
        game.wait(3);
        // Pressed at 3 seconds; neither the moment of leaving nor the target may change. After
        // another 3.95 seconds the screen is still there, and 0.05 later it has gone on.
        game.back();
        game.wait(3.95f);
        EXPECT_EQ(game.sceneName(), "LoadingScreen");
        game.wait(0.05f);
        EXPECT_EQ(game.sceneName(), route.scene);
        // The flag is used up by the route. Left set, it would send the next loading screen to the
        // same game.
        EXPECT_FALSE(globals.IsPhaseRedirect);
    }
}

// Deriving from Game as well lets the tests call its methods directly. It is built before the
// member below, which needs a running scene.
struct Pointers : testing::Test, Game {
    // The scene owns the hints; this is only a pointer to them for the tests.
    HintAnimation* hints = director().scene()->addChild(create<HintAnimation>());
};

TEST_F(Pointers, ShowAfterTheirWaitAndUntilHidden) {
    hints->RoundHint({300, 300}, 2);
    hints->OneWayHintAnimation(2, {512, 186}, {512, 386}, HintAnimation::kUntilHidden, 1);
    // Both pointers were given a wait of 2 seconds, so at 1.9 neither may show.
    wait(1.9f);
    EXPECT_FALSE(shows("Round_Indication.png") || shows("BlinkHand.png"));
    // 12.6 seconds later both are still there, since nothing has hidden them. The hand is then
    // halfway along its path, at y 286 between 186 and 386, and 50 to the right of it.
    wait(0.1f + 10 * 1.2f + 0.5f);
    EXPECT_TRUE(shows("Round_Indication.png"));
    EXPECT_EQ(find("BlinkHand.png").position(), (Vec2{562, 286}));
    hints->HideRoundHint();
    hints->HideHint();
    wait(1);
    EXPECT_FALSE(shows("Round_Indication.png") || shows("BlinkHand.png"));
}

TEST_F(Pointers, CountedArrowsHideThemselves) {
    hints->WhiteArrows(0.5f, kWindowCentre, 3, 1);
    hints->DirectionArrow(0.5f, 90, {233, 360}, {-25, 0}, 3, 1);
    // Both still show at 3.5 seconds and must be gone by 4.5, without a call to hide them.
    wait(3.5f);
    EXPECT_TRUE(shows("Simlple_arrow.png") && shows("Direction Arrow.png"));
    wait(1);
    EXPECT_FALSE(shows("Simlple_arrow.png") || shows("Direction Arrow.png"));
}

}  // namespace
}  // namespace pomvale

/*
 * Plays the game through its level overlay and through a night, and checks what is on screen, what
 * was heard, which host calls were made and which scene follows. The overlay tests start from
 * openOverlay, and some go on with askForNewDay to put a dialog on top. From there the order of
 * taps, back keys and waits is what is being tested. The picture house.png serves as the sign that
 * the overlay is open.
 */
#include <algorithm>

#include "drive/players/home_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = home_player;

// In the window. Both have the same picture.
constexpr Vec2 kCloseButton{855, 623};
constexpr Vec2 kDialogClose{430, 272};

/// Opens the overlay over room 1, and waits until it and the room both listen for the back key.
void openOverlay(Game& game) {
    jumpToRoom(game, 1);
    game.wait(2);
    player::openLevelOverlay(game);
    game.wait(0.5f);
}

void askForNewDay(Game& game) {
    game.tap(game.find("next.png"));
    game.wait(0.3f);
}

TEST(LevelOverlay, EachTileOpensItsRoomAndIsMarkedNextTime) {
    Game game;
    openOverlay(game);
    EXPECT_FALSE(game.shows("Level_mini_icon.png"));
    game.tap(kCloseButton);
    // The game starts in room 1, which comes last here, so every round is a real change of room.
    for (const int room : {7, 6, 5, 4, 3, 2, 1}) {
        player::goToRoom(game, room);
        player::openLevelOverlay(game);
        const Node& tile = game.find(fmt::format("phase{}.png", room));
        EXPECT_TRUE(tile.box().contains(game.find("Level_mini_icon.png").position())) << room;
        game.tap(kCloseButton);
    }
}

TEST(LevelOverlay, TakesNoInputAfterTheHomeButton) {
    Game game;
    openOverlay(game);
    game.tap(game.find("Setting_6.png"));
    for (const Vec2 point : {kCloseButton, Vec2{729, 623}, Vec2{521, 411}}) game.tap(point);
    game.back();
    // The room must still stand after five seconds and the home scene must come within 2.5 more,
    // so the taps and the back key neither hasten nor stop the leaving.
    game.wait(5);
    EXPECT_EQ(game.sceneName(), "MainView1");
    game.waitForScene("ZIVUDUZOVERIZIV", 2.5f);
    EXPECT_FALSE(globals.redirectHome);
}

TEST(LevelOverlay, TheBackKeyGoesHomeOnce) {
    Game game;
    openOverlay(game);
    // The calls made while opening are dropped, so that the one counted below belongs to the back
    // key.
    game.forgetHostCalls();
    game.expectBackLeadsTo("ZIVUDUZOVERIZIV");
    EXPECT_EQ(std::ranges::count(game.hostCalls(), "sendScreen"), 1);
}

TEST(LevelOverlay, ATileAndTheBackKeyInOneFrameLeaveTheRoomOnce) {
    Game game;
    openOverlay(game);
    game.wait(1);  // Until the overlay answers the back key itself.
    // A frame after a stall takes all that came meanwhile. The tile came first, so its room opens, and the back key
    // does not take the child home instead.
    const Vec2 tile = Driver::centreOf(game.find("phase3.png"));
    // Posting straight to the input runs no frame in between, so one frame receives the press, the
    // release and the key.
    input().postDown(tile);
    input().postUp(tile);
    input().postKeyRelease(Key::Back);
    game.waitForScene("MainView3");
}

TEST(LevelOverlay, AfterTheDialogTheBackKeyLeadsStepByStepToTheRoom) {
    Game game;
    openOverlay(game);
    askForNewDay(game);
    game.back();
    game.wait(2.1f);
    EXPECT_FALSE(game.shows("Ready for a new day?"));
    EXPECT_TRUE(game.shows("house.png"));
    game.expectBackLeadsTo("MainView1");
    EXPECT_FALSE(game.shows("house.png"));
}

TEST(LevelOverlay, ClosedSoonAfterItsDialogItLeavesTheRoomItsBackKey) {
    Game game;
    openOverlay(game);
    askForNewDay(game);
    game.tap(kDialogClose);
    game.wait(1.1f);
    game.tap(kCloseButton);
    // Were the overlay still open, the check after the back key would pass without the room having
    // answered.
    ASSERT_FALSE(game.shows("house.png"));
    game.back();
    EXPECT_TRUE(game.shows("house.png"));
}

TEST(LevelOverlay, CoversTheRoomWithAndWithoutItsDialog) {
    Game game;
    openOverlay(game);
    askForNewDay(game);
    // The first round taps with the dialog open and then closes it, so the second round finds the
    // bare overlay.
    for (int round = 0; round < 2; ++round) {
        game.forgetSounds();
        for (const char* thing : {"SettingPnl_Star.png", "Setting_2.png", "MainView_Object3.png"}) {
            game.tap(game.find(thing));
        }
        EXPECT_EQ(game.timesHeard("Other button.mp3"), 0);
        game.tap(kDialogClose);
        game.wait(1.1f);
    }
}

TEST(NewDay, PassesANightAndWakesInTheFirstRoom) {
    Game game;
    jumpToRoom(game, 4);
    // Cleared first, so that the three open views counted below come from the new day.
    globals.DirectViewOpen = {};
    float nightfall = 0, morning = 0;
    bool hasDawned = false;
    game.afterStep = [&] {
        hasDawned = hasDawned || game.shows("Img_phase_tex7.png");
        if (!director().transition()) return;
        // The first transition outside DayChange marks nightfall and the first one inside it marks
        // morning; zero means not seen yet.
        float& start = game.sceneName() == "DayChange" ? morning : nightfall;
        if (start == 0) start = game.now();
    };
    player::startNewDay(game);
    EXPECT_TRUE(hasDawned);
    EXPECT_NEAR(morning - nightfall, 18, 0.1);
    EXPECT_EQ(game.timesHeard("Cricket.mp3"), 5);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_EQ(std::ranges::count(globals.DirectViewOpen, true), 3);

    game.wait(1);
    game.back();
    EXPECT_TRUE(game.shows("house.png"));
}

}  // namespace
}  // namespace pomvale

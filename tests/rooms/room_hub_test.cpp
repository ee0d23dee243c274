/*
 * Drives whole games through the seven rooms by touches, walks and the back key, and checks what a
 * player would see, hear or be paid. Each test builds its own Game, and those that loop over rooms
 * or visitors often build one per turn, so counts of sounds and stars start afresh. State planted
 * in the store or in globals goes in before the room that should react to it is opened. Results
 * are then read from the scene's nodes, the balance, the sounds heard and the same globals.
 */
#include <sstream>

#include "core/catalogue.h"
#include "core/skeleton_animation.h"
#include "core/store_keys.h"
#include "desktop/folders.h"
#include "drive/players/home_player.h"
#include "drive/players/house_player.h"
#include "drive/scratch_folder.h"
#include "drive/script.h"
#include "drive/sound_file.h"
#include "support/game.h"

namespace pomvale {
namespace {

using namespace house_player;

// The cast is to a reference, so a node of another type throws instead of giving a null to read
// through. The tests ask again after each change of room instead of keeping the reference.
const SkeletonNode& figure(const Game& game) { return dynamic_cast<const SkeletonNode&>(game.find("Side_girl.json")); }
// The heroine's parent carries the scroll: its x falls as the view moves right, as from 0 to -516
// in room 1.
float scrollOf(const Game& game) { return heroine(game).parent()->x(); }

void enter(Game& game, int room) {
    jumpToRoom(game, room);
    game.wait(2.1f);
}

TEST(RoomHub, AWonGameRestoresThePlaceAndPaysOnce) {
    Game game;
    planRequest(1);
    planChore(1);
    enter(game, 2);
    openChore(game, 1);
    // Place, size and balance are taken after the chore is opened and before it is played, because
    // the return must match her exactly as the game left her.
    const Rect place = heroine(game).windowBox();
    const float size = figure(game).scaleY();
    const int before = game.balance();
    play(game);
    goHomeFromResult(game);
    EXPECT_EQ(heroine(game).windowBox(), place);
    EXPECT_EQ(figure(game).scaleY(), size);
    EXPECT_FALSE(game.shows("MainView2_Dirt.png"));

    // The stars are safe at once, but the counter waits for them.
    EXPECT_EQ(game.balance(), before + 3);
    // The old number must still be on the counter although the balance has grown. Two seconds
    // later the counter has caught up.
    EXPECT_TRUE(game.shows(std::to_string(before)));
    game.wait(2);
    EXPECT_TRUE(game.shows(std::to_string(before + 3)));
    EXPECT_EQ(game.findAll("Congratulations_star.png").size(), 3);
    EXPECT_EQ(game.timesHeard("Pumpkin Boy_Thank you honey.mp3"), 1);

    // Out of another game by its back button. That one was opened without a place to return to.
    jumpToGame(game, kFloorGame);
    closeHint(game);
    game.tap(game.find("back.png"));
    waitForRoom(game);
    game.wait(3);
    // Leaving by the back button pays nothing, and the three stars of the first win are not paid
    // again.
    EXPECT_EQ(game.balance(), before + 3);
    // With no place to return to, she stands at this fixed spot, not where the first game had left
    // her.
    EXPECT_EQ(heroine(game).position(), (Vec2{1649, 300}));
    EXPECT_TRUE(game.shows("Side_girl.json"));
}

TEST(RoomHub, EveryRoomShowsTheOutfitAndWhatHasBeenBought) {
    // The order within a row matters: a picture's position, counted from 1, is its decoration
    // number. MainView_Object5_new.png, third in the first row, is decoration 3 of room 1.
    const std::array<std::vector<std::string>, kRoomCount> bought{{
        {"MainView_Object1_new.png", "MainView_Object2_new.png", "MainView_Object5_new.png"},
        {"MainView2_carpet_new.png", "MainView2_Port.png", "MainView2_tv_new.png", "MainView2_bed_new.png"},
        {"MainView3_Object15_new.png", "MainView3_Object6.png", "MainView3_Object5_new.png"},
        {"MainView4_Cabat_new.png", "MainView4_Lemp_new.png", "MainView4_Board_new.png"},
        {"MainView5_carpet_new.png", "MainView5_flower_pot.png", "MainView5_Piano_new.png",
         "MainView5_tv_table_new.png"},
        {"MainView6_Object27_new.png", "MainView6_Object35.png", "MainView6_Object17_new.png"},
        {"MainView7_Object4_new.png", "MainView7_Object7_new.png", "MainView7_Object11_new.png"},
    }};
    Game game;
    // These numbers reappear in the slot names checked below: 9 gives Cap_9, 2 gives Goggle_2 and
    // 4 gives Wing_4. The cloth is one off, so 7 gives D_8, Left_d_8 and Right_d_8.
    store().set("CapMaintain", 9);
    store().set("GlassMaintain", 2);
    store().set("ClothMaintain", 7);
    store().set("ClipArtMaintain", 4);
    // A picture counts as absent both when no node has it and when its node is hidden. Asking
    // findAll first means find is called only for a picture that exists.
    const auto isInRoom = [&](const std::string& picture) {
        return !game.findAll(picture).empty() && game.find(picture).isVisible();
    };

    for (int room = 1; room <= kRoomCount; ++room) {
        for (int item = 0; const std::string& picture : bought[room - 1]) {
            SCOPED_TRACE(picture);
            jumpToRoom(game, room);
            // Checked before the flag is set, so that the picture's later appearance can only come
            // from this purchase.
            EXPECT_FALSE(isInRoom(picture));
            // The item number goes up here, so the first picture uses 1. The room is then opened
            // again to let it build itself from the changed store.
            store().set(keys::decoration(room, ++item), true);
            jumpToRoom(game, room);
            EXPECT_TRUE(isInRoom(picture));
        }
        // Runs once per room, after its last purchase: the chosen slots are fully drawn, and the
        // ones below, such as Cap_1, fully hidden.
        for (const char* slot : {"Cap_9", "Goggle_2", "D_8", "Left_d_8", "Right_d_8", "Wing_4"}) {
            EXPECT_EQ(figure(game).slotAlpha(slot), 1) << slot;
        }
        for (const char* slot : {"D_1", "Cap_1", "wand", "bow"}) EXPECT_EQ(figure(game).slotAlpha(slot), 0) << slot;
    }
}

TEST(RoomHub, APurchaseShowsAtOnceAndThePinkButtonGoesWithTheStars) {
    Game game;
    // Six stars pay for the first choice, which costs four. The two that are left no longer keep
    // the pink button in the room.
    store().set(keys::kStars, 6);
    jumpToRoom(game, 3);
    pressPinkButton(game, 3, 1);
    game.wait(1.5f);
    home_player::choose(game, 1);
    game.tap(game.find("done.png"));
    game.wait(1);
    EXPECT_TRUE(game.shows("MainView3_Object15_new.png"));
    EXPECT_TRUE(store().getBool(keys::decoration(3, 1)));
    EXPECT_EQ(game.balance(), 2);
    EXPECT_FALSE(game.shows("img_PinkBtn.png"));
}

TEST(RoomHub, EachVisitorGreetsOnceAndOnlyWhileItsRequestIsOpen) {
    for (int kind = 0;
         const char* hello : {"Boy_Hi.mp3", "Halloween girl_Hi.mp3", "Pumpkin Boy_Hi.mp3", "Ghost_Hi.mp3"}) {
        Game game;
        planRequest(3);
        // Kinds count from 1 and follow the order of the greetings, so Boy_Hi.mp3 belongs to 1 and
        // Ghost_Hi.mp3 to 4.
        globals.Character_Number[3] = ++kind;
        jumpToRoom(game, 3);
        // Each visit begins out of the bubble's reach, at y 300, and ends within it, at y 410. The
        // second one gives the visitor a chance to greet again, which the count at the end rules
        // out.
        for (int visit = 0; visit < 2; ++visit) {
            walkTo(game, {930, 300});
            EXPECT_FALSE(game.shows("ViewPopup2.png"));
            walkTo(game, {930, 410});
            EXPECT_TRUE(game.shows("ViewPopup2.png"));
        }
        game.wait(200);  // Long enough to ask for every fidget and its voice.

        // Closes the request and opens the room once more. The bubble can still be tapped but
        // leads nowhere, and the greeting count stays at the one from the first visits.
        globals.ViwCanOpen[3] = false;
        jumpToRoom(game, 3);
        walkTo(game, {930, 410});
        game.tap(game.find("ViewPopup2.png"));
        EXPECT_EQ(game.sceneName(), "MainView3");
        EXPECT_EQ(game.timesHeard(hello), 1);
    }
}

TEST(RoomHub, AGreetingThatWaitedForHerIsSaidWhole) {
    // She says an idle line as the visitor greets her: the greeting waits for it, and then has all its time.
    const ScratchFolder folder;
    // The seed fixes which idle line she says and when, and the check for Side girl_Random_2.mp3
    // below depends on it. The game is declared after the scratch folder, so it is destroyed
    // first, while the folder that holds its recording still exists.
    Game game({.seed = 3});
    std::istringstream script(
        fmt::format("open home\nwait 2\nrequest 4\nrecord {}\nopen room 4\nwait 1\n"
                    "drag 571 342 621 500 1\nwait 10\nrecord off\n",
                    (folder.path() / "room.wav").string()));
    std::ostringstream state;
    runScript(game, 3, script, state);

    const std::vector<Recording::Line>& lines = game.recording().lines;
    const auto greeting = std::ranges::find(lines, "How are you emma.mp3", &Recording::Line::name);
    ASSERT_NE(greeting, lines.end());
    // A greeting that came first would have no line before it, and std::prev would step outside
    // the list.
    ASSERT_NE(greeting, lines.begin());
    const Recording::Line& before = *std::prev(greeting);
    EXPECT_EQ(before.name, "Side girl_Random_2.mp3");
    // Starts and ends are counted in samples, so dividing by the mix rate gives seconds: the
    // greeting follows her line by 0.15 s, give or take 0.02.
    EXPECT_NEAR(double(greeting->start - before.end) / kMixRate, 0.15, 0.02) << "it waited for her";
    // The file's decoded length is compared with the recorded one to the sample, so a greeting cut
    // short by even one sample fails.
    const auto whole = decodeSound(desktop::findAssetFolder({}, "pomvale") / greeting->name).value().size();
    EXPECT_EQ(greeting->end - greeting->start, std::int64_t(whole));
}

TEST(RoomHub, SheIsTakenByHerFaceBeforeALampOrUnderABubble) {
    for (const auto& [room, spot] : {std::pair{1, Vec2{913, 430}}, {1, {965, 420}}, {4, {1595, 380}}}) {
        SCOPED_TRACE(spot.x);
        Game game;
        jumpToRoom(game, room);
        walkTo(game, spot);
        // The point is in the skeleton's own coordinates and must be converted, since both the
        // room's scroll and her scale affect where it lies in the window.
        const Vec2 face = figure(game).toWindow({0, 500});
        game.drag(face, face + Vec2{-200, -150}, 1.5f);
        // If the lamp or the bubble had taken the touch, she would have stayed at the spot. From x
        // 913 she must get below 883.
        EXPECT_LT(heroine(game).x(), spot.x - 30);
    }
}

TEST(RoomHub, NothingInterruptsTheRunToADoor) {
    for (const auto& [room, next] : {std::pair{1, 2}, {2, 4}, {3, 2}, {4, 2}, {5, 7}, {6, 5}, {7, 5}}) {
        SCOPED_TRACE(room);
        Game game;
        enter(game, room);
        dropAtDoor(game, next);
        // The back key, the star panel and the settings button are each tried while she is already
        // running. None may open an overlay, and she must still arrive in the next room.
        game.back();
        game.tap(game.find("SettingPnl_Star.png"));
        game.tap(game.find("Setting_2.png"));
        game.wait(0.5f);
        EXPECT_FALSE(globals.isLeveOpen || globals.IsItemOpen);
        game.waitForScene(fmt::format("MainView{}", next));
    }
}

TEST(RoomHub, StartsSoundlyWhateverTheLastSceneLeftBehind) {
    Game game;
    jumpToRoom(game, 1);
    // Sets the flags as an interrupted scene could leave them. They must be planted before
    // openRoom, and be clear after a single step.
    globals.IsItemOpen = globals.isCommonPopup = globals.IsHintPopUp = globals.isLeveOpen = globals.isNewDayOPen = true;
    globals.FromLevelScreen = kThroughDoor;
    globals.LastView = 4;
    globals.RoomHaveCharacter[5] = true;
    openRoom(5, kAtOnce);
    game.step();
    EXPECT_FALSE(globals.IsItemOpen || globals.isCommonPopup || globals.IsHintPopUp || globals.isLeveOpen ||
                 globals.isNewDayOPen);
    EXPECT_EQ(heroine(game).position(), (Vec2{2600, 300}));
    // A short walk of 100 to the left shows that she can still be led after such a start.
    walkTo(game, {2500, 300});
}

TEST(RoomHub, TheBackKeyOpensTheOverlayAndThenGoesHome) {
    Game game;
    jumpToRoom(game, 7);
    // Straight after the jump the back key is ignored. Only after the wait below does it open the
    // overlay.
    game.back();
    EXPECT_FALSE(globals.isLeveOpen);
    game.wait(2);

    // A finger that lifts under the overlay still lets go of her.
    leadTo(game, {400, 280});
    game.move({900, 280});
    game.back();
    game.up();
    // The finger had moved on to x 900 before the overlay opened. If she were still held, she
    // would go on towards it during the next 1.5 seconds.
    const Vec2 place = heroine(game).position();
    game.wait(1.5f);
    EXPECT_EQ(heroine(game).position(), place);

    game.tap(game.find("close.png"));
    walkTo(game, {300, 250});
    game.back();
    game.expectBackLeadsTo("ZIVUDUZOVERIZIV");
}

TEST(RoomHub, ASwipeStopsAtTheRoomsEnds) {
    struct Limits {
        int room;
        float left, right;
    };
    // The limits are values of the scroll, so the right end is the smaller number. Room 6 is the
    // one whose left end is not 0.
    for (const auto& [room, left, right] : {Limits{1, 0, -516},
                                            {2, 0, -1024},
                                            {3, 0, -670},
                                            {4, 0, -1024},
                                            {5, 0, -2048},
                                            {6, -44, -1024},
                                            {7, 0, -790}}) {
        Game game;
        enter(game, room);
        // Three swipes of 800 make 2400, more than the longest way here, the 2048 of room 5, so
        // the end and not the swipe decides where the view stops.
        for (int swipes = 0; swipes < 3; ++swipes) game.drag({150, 5}, {950, 5});
        EXPECT_EQ(scrollOf(game), left);
        for (int swipes = 0; swipes < 3; ++swipes) game.drag({950, 5}, {150, 5});
        EXPECT_EQ(scrollOf(game), right);
    }
}

TEST(RoomHub, ADragWhoseEndWasLostDoesNotGoOnWithTheNextTouch) {
    Game game;
    jumpToRoom(game, 7);
    leadTo(game, {400, 250});
    // With the input off, the lift of the finger is never delivered, and the drag has no end of
    // its own.
    disableInput();
    game.up();
    enableInput();
    game.wait(2);
    // Taken after two seconds, so that what is left of her earlier walk does not count as an
    // effect of the next touch.
    const Vec2 before = heroine(game).position();
    game.drag({800, 120}, {850, 120}, 1.5f);
    EXPECT_EQ(heroine(game).position(), before);
}

}  // namespace
}  // namespace pomvale

/*
 * Drives the panel where stars buy decorations, and checks the balance, the dialogs and what is
 * stored. enterWith saves the stars before the room opens, openWith then opens the panel, and a
 * choice there leads to a question or a refusal, depending on the balance. Waits of 1.1 seconds
 * let a page or dialog finish moving; some tests leave them out to make two movements overlap.
 */
#include "core/catalogue.h"
#include "core/store_keys.h"
#include "drive/players/home_player.h"
#include "drive/players/house_player.h"
#include "drive/scratch_folder.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = home_player;

constexpr const char* kQuestion = "Do you want to swap your stars for this?";
constexpr const char* kRefusal = "Sorry, you don’t have enough stars for this yet.";
constexpr Vec2 kYes{582, 260}, kNo{430, 260}, kRefusalDone{502, 260};
constexpr Color kRed{255, 0, 0};

void enterWith(Game& game, int room, int stars) {
    store().save(keys::kStars, stars);
    jumpToRoom(game, room);
    game.wait(2);
}

void openWith(Game& game, int room, int stars) {
    enterWith(game, room, stars);
    player::openStarExchange(game);
    game.wait(1.1f);
}

void turnPage(Game& game, std::string_view button) {
    game.tap(game.find(button));
    game.wait(1.1f);
}

TEST(StarExchange, SellsEveryDecorationAtItsPrice) {
    const std::map<int, std::vector<int>> prices{{1, {3, 10, 20}}, {2, {5, 12, 25, 35}}, {3, {4, 12, 25}},
                                                 {4, {6, 18, 32}}, {5, {5, 15, 28, 40}}, {6, {5, 15, 30}},
                                                 {7, {4, 12, 25}}};
    Game game;
    for (const auto& [room, roomPrices] : prices) {
        // Refilled for each room: the dearest, room 5, costs 5 + 15 + 28 + 40 = 88 in all, so 100
        // stars do not run short.
        enterWith(game, room, 100);
        for (int item = 1; const int price : roomPrices) {
            const int before = game.balance();
            player::buy(game, item++);
            EXPECT_EQ(before - game.balance(), price) << "room " << room;
        }
    }
}

TEST(StarExchange, APurchaseIsPaidOnceAndSurvivesARestart) {
    const ScratchFolder data;
    {
        // This game ends with its block, before the next one starts on the same folder, and that
        // makes the restart.
        Game game({.dataFolder = data.path()});
        openWith(game, 1, 12);
        player::choose(game, 1);
        game.tap(kYes);
        // The second tap must not pay again: 12 - 3 leaves 9. The label 10, the price of the
        // second item, is then red because 9 is too few.
        game.tap(kYes);
        EXPECT_EQ(game.find("10").color(), kRed);
    }
    Game game({.dataFolder = data.path()});
    jumpToRoom(game, 1);
    EXPECT_EQ(game.balance(), 9);
    EXPECT_TRUE(game.shows("MainView_Object1_new.png"));
    player::openStarExchange(game);
    EXPECT_TRUE(game.shows("PC_RightMark.png"));
    player::choose(game, 1);
    EXPECT_FALSE(game.shows(kQuestion));
}

TEST(StarExchange, SpendsNothingWithoutEnoughStarsOrAYes) {
    Game game;
    // Three stars pay for item 1 but not for item 2, which costs 10, so one balance brings up both
    // dialogs.
    openWith(game, 1, 3);
    player::choose(game, 2);
    EXPECT_TRUE(game.shows(kRefusal));
    game.back();
    game.wait(1.1f);

    player::choose(game, 1);
    EXPECT_TRUE(game.shows(kQuestion));
    game.tap(kNo);
    game.wait(1.1f);
    player::choose(game, 1);
    game.back();
    EXPECT_FALSE(game.shows("Item_popup.png"));
    // The back key counts as a no and stops at the dialog, so the room's own overlay stays shut.
    EXPECT_FALSE(game.shows("house.png"));
    EXPECT_EQ(game.balance(), 3);
    EXPECT_FALSE(store().getBool(keys::decoration(1, 1)));
}

TEST(StarExchange, OtherRoomsPagesAreOnlyForLooking) {
    Game game;
    openWith(game, 6, 50);
    turnPage(game, "ItemPur_Next.png");
    turnPage(game, "ItemPur_Next.png");
    EXPECT_TRUE(game.shows("Purchase_Item_7_1.png"));
    // Item 1 of room 7 costs 4 and 50 stars are at hand, so a missing question is not due to the
    // price.
    player::choose(game, 1);
    EXPECT_FALSE(game.shows(kQuestion));

    player::closeStarExchange(game);
    player::openStarExchange(game);
    EXPECT_TRUE(game.shows("Purchase_Item_6_1.png"));
    EXPECT_FALSE(game.shows("Purchase_Item_7_1.png"));
}

TEST(StarExchange, PagingThereAndBackAtOnceShowsOnePage) {
    Game game;
    openWith(game, 3, 0);
    // There is no wait here, so the way back begins while the first page is still turning.
    game.tap(game.find("ItemPur_Next.png"));
    turnPage(game, "ItemPur_Prev.png");
    EXPECT_TRUE(game.shows("Purchase_Item_3_1.png"));
    EXPECT_FALSE(game.shows("Purchase_Item_4_1.png"));
}

TEST(StarExchange, AnOpenDialogBlocksThePageAndAClosedOneTakesNothing) {
    Game game;
    openWith(game, 1, 3);
    player::choose(game, 2);
    game.forgetSounds();
    player::choose(game, 1);
    for (const char* button : {"ItemPur_Next.png", "Item_CloseBtn.png"}) game.tap(game.find(button));
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 0);

    game.tap(kRefusalDone);
    game.wait(1.1f);
    player::choose(game, 1);
    game.tap(kYes);
    game.wait(0.45f);  // The button is at rest again, on a dialog that has hardly begun to shrink.
    // Forgets the sounds of the buying, so that the count covers the next tap alone.
    game.forgetSounds();
    game.tap(game.find("done.png"));
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 0);
    EXPECT_EQ(game.balance(), 0);
}

TEST(StarExchange, AChoiceMadeWhileTheLastDialogShrinksIsAskedAbout) {
    Game game;
    // 13 stars are exactly 3 + 10, so a balance of zero at the end shows that both items were
    // sold.
    openWith(game, 1, 13);
    player::choose(game, 1);
    game.tap(kYes);
    player::choose(game, 2);
    game.wait(1.5f);
    EXPECT_TRUE(game.shows(kQuestion));
    game.tap(kYes);
    EXPECT_EQ(game.balance(), 0);
}

TEST(StarExchange, TheBackKeyWorksInTheNextRoomIfThisOneIsLeftAtOnce) {
    Game game;
    openWith(game, 1, 0);
    game.tap(game.find("Item_CloseBtn.png"));
    openRoom(2, kAtOnce);
    game.wait(3);
    game.back();
    EXPECT_TRUE(game.shows("house.png"));
}

TEST(StarExchange, ReopenedAtOnceItStillCountsAsOpen) {
    Game game;
    enterWith(game, 1, 50);
    house_player::pressPinkButton(game, 1, 1);
    game.wait(2);
    game.tap(game.find("Item_CloseBtn.png"));
    // The button is tapped as soon as it can be, so that the reopening follows closely on the
    // closing, which must not leave the flag cleared.
    game.waitUntil("the pink button", [&] { return input().isEnabled() && game.shows("img_PinkBtn.png"); });
    game.tap(game.find("img_PinkBtn.png"));
    game.wait(1.5f);
    EXPECT_TRUE(globals.IsItemOpen);
}

}  // namespace
}  // namespace pomvale

/*
 * Plays through the house and checks that each door, request, chore, bubble and pink button leads
 * to its scene or effect. `allWays` lists them as `Way` values, built by the small functions above
 * it, each with a start room and a function that acts and checks. One test takes each way in a
 * game of its own; the other walks between rooms that are not next to each other. The helpers from
 * `house_player` do the tapping and walking, and `globals` shows what the game made of it.
 */
#include "core/catalogue.h"
#include "core/store_keys.h"
#include "drive/players/house_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

using namespace house_player;

/// Something in the house that leads somewhere.
struct Way {
    std::string name;
    int startRoom;
    // Called with the game already in `startRoom`.
    std::function<void(Game&)> takeAndCheck;
};

Way door(int from, int to, Vec2 arrival) {
    // Captures by value, as the function runs long after `door` has returned.
    return {fmt::format("Door{}To{}", from, to), from, [=](Game& game) {
                dropAtDoor(game, to);
                game.waitForScene("LoadingScreen", 5);
                EXPECT_THAT(game.loops(), IsEmpty());
                EXPECT_EQ(waitForRoom(game), to);
                EXPECT_EQ(heroine(game).position(), arrival);
                // `position` counts within the room, where x goes up to 2650, so this checks
                // separately that the view has followed her.
                EXPECT_TRUE(kWindowBox.contains(heroine(game).windowPosition()));
                EXPECT_THAT(game.loops(), IsEmpty());
            }};
}

Way request(int slot, GameId id, const char* scene) {
    return {fmt::format("Request{}", slot), roomOfGame(id), [=](Game& game) {
                planRequest(slot);
                // The test has been in this room already, but before the request was planned; this
                // enters it anew with the plan in place.
                jumpToRoom(game, roomOfGame(id));
                openRequest(game, slot);
                // The loading screen must already be there when `openRequest` returns, with the
                // game chosen; the scene itself may take longer.
                EXPECT_EQ(game.sceneName(), "LoadingScreen");
                EXPECT_EQ(globals.whichLevel, id);
                game.waitForScene(scene, 8);
            }};
}

Way chore(int number, GameId id, const char* scene) {
    return {fmt::format("Chore{}", number), roomOfGame(id), [=](Game& game) {
                planChore(number);
                openChore(game, number);
                EXPECT_EQ(globals.DirectViewIndex, number);
                // Tells a tap that missed from a scene that fails to come, which the wait below
                // would report alike.
                EXPECT_TRUE(globals.Globle_CharX != 0) << "the tap has missed";
                game.waitForScene(scene, 8);
            }};
}

Way pinkButton(int room, int button) {
    return {fmt::format("Room{}PinkButton{}", room, button), room, [=](Game& game) {
                pressPinkButton(game, room, button);
                game.wait(1);
                // The picture depends on the room alone, so all the buttons of a room must offer
                // the same item.
                EXPECT_TRUE(game.shows(fmt::format("Purchase_Item_{}_1.png", room)));
            }};
}

// Unlike the other chores, this one opens no scene: it is done within the room, pays one star into
// the balance and closes itself.
void trashChore(Game& game) {
    planChore(7);
    jumpToRoom(game, 5);
    // Read just before the throw, so that the check doesn't depend on what the game started with.
    const int before = game.balance();
    throwTrash(game);
    EXPECT_EQ(game.balance(), before + 1);
    EXPECT_TRUE(game.shows(std::to_string(before + 1)));
    EXPECT_FALSE(globals.DirectViewOpen[7]);
}

void dressUpBubble(Game& game) {
    openDressUp(game);
    EXPECT_TRUE(globals.Globle_CharX != 0) << "the tap has missed";
    game.waitForScene("Dressup_View", 2);
}

void newDayBubble(Game& game) {
    startNewDay(game);
    game.waitForScene("DayChange", 2);
}

// The point given with a door lies in the room it leads to, and can depend on where she comes
// from: room 2 is entered at (1649, 300) from rooms 1, 4 and 5, but at (230, 395) from room 3.
std::vector<Way> allWays() {
    std::vector<Way> ways{
        door(1, 2, {1649, 300}),
        door(2, 1, {447, 364}),
        door(2, 3, {1294, 336}),
        door(3, 2, {230, 395}),
        door(2, 4, {1595, 380}),
        door(4, 2, {1649, 300}),
        door(2, 5, {2650, 200}),
        door(5, 2, {1649, 300}),
        door(5, 6, {1780, 405}),
        door(6, 5, {2650, 200}),
        door(5, 7, {284, 280}),
        door(7, 5, {2650, 200}),

        request(1, kPlantCareGame, "PlantCareView"),
        request(2, kSearchGame, "FindingStuffView"),
        request(3, kToiletGame, "ToiletView"),
        request(4, kCardGame, "PlayingCardView"),
        request(5, kBlocksGame, "PuzzleView"),
        request(6, kFishingGame, "FishView"),
        request(7, kFridgeGame, "RefrigeratorView"),
        request(8, kCupcakeGame, "CupCakePhase"),
        request(9, kGrillGame, "FoodView"),
        request(10, kBoatRaceGame, "SwimmingRace"),
        request(11, kWashingGame, "WashingMachineView"),
        request(12, kIroningGame, "IroningView"),

        chore(1, kFloorGame, "CleanView"),
        chore(2, kMusicBoxGame, "MusicBox"),
        chore(3, kFishTankGame, "AquariumCleanView"),
        chore(4, kPipesGame, "PlumpingView"),
        chore(5, kToysGame, "Toyview"),
        chore(6, kGardenGame, "GardenView"),
        {"Chore7", 5, trashChore},

        {"DressUpBubble", 1, dressUpBubble},
        {"NewDayBubble", 1, newDayBubble},
    };
    // Follows the game's own counts, so a button added to a room is tested without a change here.
    for (int room = 1; room <= kRoomCount; ++room) {
        for (int button = 1; button <= pinkButtonCount(room); ++button) ways.push_back(pinkButton(room, button));
    }
    return ways;
}

TEST(House, EveryWayLeadsWhereItShould) {
    for (const Way& way : allWays()) {
        SCOPED_TRACE(way.name);
        // A new game for each way, so that none starts from where the last one ended.
        Game game;
        // Set before the room is entered.
        store().set(keys::kStars, 50);
        jumpToRoom(game, way.startRoom);
        // A way that throws fails under its own name, and the rest are still tried.
        EXPECT_NO_THROW(way.takeAndCheck(game));
    }
}

TEST(House, IsCrossedFromEndToEnd) {
    Game game;
    jumpToRoom(game, 3);
    // None of these is next door to the one before: from 3 to 6 the doors lead through 2 and 5,
    // and from 7 to 4 through 5 and 2. `goToRoom` has to find the rooms between.
    for (const int room : {6, 7, 4, 1}) {
        goToRoom(game, room);
        EXPECT_EQ(game.sceneName(), fmt::format("MainView{}", room));
    }
}

}  // namespace
}  // namespace pomvale

#include "drive/shortcuts.h"

#include <algorithm>

#include "app/catalogue.h"

namespace pomvale {
namespace {

using enum SceneRow::Role;

// Both count from 1: by game id, and by request slot.
constexpr std::array kRoomOfGame{2, 3, 5, 6, 2, 4, 5, 7, 7, 6, 6, 4, 2, 2, 3, 4, 4, 1, 5};
constexpr std::array kRoomOfRequest{2, 2, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7};
constexpr int kChoreCount = 7;

void requireRange(const char* what, int number, std::size_t last) {
    if (number < 1 || std::size_t(number) > last) throw DriveError(fmt::format("there is no {} {}", what, number));
}

template <class Test>
const SceneRow& findRow(std::string_view what, const Test& test) {
    const auto row = std::ranges::find_if(allScenes(), test);
    if (row == allScenes().end()) throw DriveError(fmt::format("there is no {}", what));
    return *row;
}

void settle(Driver& driver) {
    driver.waitUntil("the scene change to end", [] { return !director().isChangingScene(); });
}

/// Nothing has left the running scene in the proper way, so its popups and sounds are cleared up here.
void jump(Driver& driver, const SceneRow& row) {
    settle(driver);
    globals.isCommonPopup = globals.IsHintPopUp = globals.IsItemOpen = globals.isLeveOpen = globals.isNewDayOPen =
        false;
    stopAllEffects();
    enableInput();

    const bool isGame = row.role == Game || row.role == DressUp;
    if (isGame) {
        globals.Current_View = roomOfGame(row.number);
        globals.Globle_ScaleY = 0;  // No place is saved for the heroine, so she will return to the room's usual one.
    }
    if (row.role == Room) globals.FromLevelScreen = kFromMenu;
    openScene(row.factory, isGame ? kShortRing : kAtOnce);
    settle(driver);
}

}  // namespace

void jumpToRoom(Driver& driver, int room) {
    jump(driver, findRow(fmt::format("room {}", room),
                         [=](const SceneRow& row) { return row.role == Room && row.number == room; }));
}

void jumpToGame(Driver& driver, int gameId) {
    jump(driver, findRow(fmt::format("game {}", gameId), [=](const SceneRow& row) {
             return (row.role == Game || row.role == DressUp) && row.number == gameId;
         }));
}

void jumpToScene(Driver& driver, std::string_view name) {
    // The older laundry scene has no id of its own, and shows the hint of whichever game is current.
    const bool isInGame =
        globals.whichLevel != kHomeScreen && globals.whichLevel != kInRoom && globals.whichLevel != kDressUpGame;
    if (name == "WashingView" && !isInGame) globals.whichLevel = kWashingGame;
    jump(driver,
         findRow(fmt::format("scene {}", name), [=](const SceneRow& row) { return className(row.layer) == name; }));
}

int roomOfGame(int gameId) {
    requireRange("game", gameId, kRoomOfGame.size());
    return kRoomOfGame[gameId - 1];
}

void planChore(int chore) {
    requireRange("chore", chore, kChoreCount);
    globals.DirectViewOpen[chore] = true;
}

void planRequest(int slot) {
    requireRange("request", slot, kRoomOfRequest.size());
    const int room = kRoomOfRequest[slot - 1];
    globals.ViwCanOpen[slot] = true;
    globals.RoomHaveCharacter[room] = true;
    globals.Random_Levels[room] = int(std::count(kRoomOfRequest.begin(), kRoomOfRequest.begin() + slot, room));
    if (globals.Character_Number[room] == 0) globals.Character_Number[room] = 1 + room % 4;
}

}  // namespace pomvale

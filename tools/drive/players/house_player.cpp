/*
 * Moves the heroine about the house by taking hold of her with the finger and dragging her to a
 * spot. Longer ways are made door by door, with a wait after each for the new room to settle.
 * Requests, chores and buttons share one pattern: go to the room, walk to the stand kept in a
 * table, tap the thing that shows there. Spots are in the room's space and are turned into window
 * points only when the finger needs them.
 */
#include "drive/players/house_player.h"

#include <algorithm>
#include <map>

namespace pomvale::house_player {
namespace {

/// Where the heroine must stand for something.
struct Stand {
    int room;
    Vec2 spot;
};

struct DoorStand {
    int room, nextRoom;
    Vec2 spot;
};

// Each door is listed from both sides, with a spot in the room that is being left. The table of
// inward steps must agree with this one, or a route will ask for a door that is not here.
constexpr std::array<DoorStand, 12> kDoors{{
    {1, 2, {200, 370}},
    {2, 1, {1950, 300}},
    {2, 3, {80, 380}},
    {2, 4, {1760, 320}},
    {2, 5, {1870, 170}},
    {3, 2, {1470, 370}},
    {4, 2, {1890, 345}},
    {5, 2, {2690, 280}},
    {5, 6, {2840, 170}},
    {5, 7, {2910, 280}},
    {6, 5, {1950, 410}},
    {7, 5, {90, 300}},
}};

/// By room: the next room on the way to the living room.
constexpr std::array kInward{0, 2, 0, 2, 2, 2, 5, 5};

// Both count from 1.
constexpr std::array<Stand, 12> kRequests{{
    {2, {1300, 500}},
    {2, {300, 440}},
    {3, {930, 410}},
    {4, {1600, 420}},
    {4, {1280, 405}},
    {4, {720, 280}},
    {5, {900, 280}},
    {5, {620, 270}},
    {6, {1580, 440}},
    {6, {380, 350}},
    {7, {600, 305}},
    {7, {1350, 180}},
}};
constexpr std::array<Stand, 6> kChores{{
    {2, {1280, 380}},
    {2, {1100, 255}},
    {5, {2280, 190}},
    {3, {720, 300}},
    {4, {440, 165}},
    {6, {1100, 350}},
}};

const std::map<int, std::vector<Vec2>> kPinkButtons{
    {1, {{480, 430}, {700, 430}, {1200, 260}}},
    {2, {{230, 420}, {760, 380}}},
    {3, {{1180, 385}}},
    {4, {{1700, 440}, {1560, 465}}},
    {5, {{2150, 310}, {1600, 465}}},
    {6, {{1730, 470}, {500, 360}, {1150, 430}}},
    {7, {{600, 310}, {1300, 365}, {1450, 180}}},
};

constexpr int kArmedTag = 5;
/// The finger keeps out of the very edge of the window.
constexpr float kMargin = 10;

bool isRoom(const Driver& driver) { return driver.sceneName().starts_with("MainView"); }

// Only x is held in. A spot that lies at x -300 in the window is pointed at with x 10, so the
// finger stays at the edge on that side.
Vec2 withinReach(Vec2 point) { return {std::clamp(point.x, kMargin, kWindow.width - kMargin), point.y}; }

// A press on one of these would go to the button or bubble instead of the heroine, so such points
// are no use for taking hold of her.
bool isOnSomethingElse(const Driver& driver, Vec2 point) {
    return std::ranges::any_of(driver.nodes(), [=](const Node* node) {
        const std::string name = node->name();
        const bool answers = name == "img_PinkBtn.png" || name == "CommonViewHint.png" || name.starts_with("ViewPopup");
        return answers && Driver::isSeen(*node) && node->windowBox().contains(point);
    });
}

// Tries six points around her. The tag right after the press tells whether it took; if not, the
// finger lifts and tries the next. On success the finger stays down.
void takeHold(Driver& driver) {
    for (const Vec2 offset :
         {Vec2{0, -120}, Vec2{-65, -120}, Vec2{65, -120}, Vec2{-65, 0}, Vec2{65, 0}, Vec2{0, 120}}) {
        const Vec2 point = heroine(driver).windowPosition() + offset;
        if (!kWindowBox.contains(point) || isOnSomethingElse(driver, point)) continue;
        driver.down(point);
        if (heroine(driver).tag() == kArmedTag) return;
        driver.up();
    }
    throw DriveError("the heroine cannot be taken hold of");
}

void goTo(Driver& driver, const Stand& stand) {
    goToRoom(driver, stand.room);
    walkTo(driver, stand.spot);
}

void tapShown(Driver& driver, std::string_view namePrefix) {
    const auto nodes = driver.findByPrefix(namePrefix);
    // Takes the first match that shows and does not wait for one, so the heroine must already
    // stand where the wanted thing is in view.
    const auto shown = std::ranges::find_if(nodes, [](const Node* node) { return Driver::isSeen(*node); });
    if (shown == nodes.end()) throw DriveError(fmt::format("no {} shows in {}", namePrefix, driver.sceneName()));
    driver.tap(**shown);
}

// Climbs from the goal towards the living room, room 2. If it meets a room just beyond `from`,
// that is the next; otherwise the way leads inward. From 2 to 6 it looks at 6, then 5, and returns
// 5. From 6 to 3 it finds nothing and returns 5, the inward step. The two rooms must differ.
int nextOnTheWay(int from, int to) {
    for (int room = to; room != 0; room = kInward.at(room)) {
        if (kInward.at(room) == from) return room;
    }
    return kInward.at(from);
}

}  // namespace

const Node& heroine(const Driver& driver) { return driver.find("Dummy_Char.png"); }

Vec2 onScreen(const Driver& driver, Vec2 roomPoint) { return heroine(driver).parent()->toWindow(roomPoint); }

int waitForRoom(Driver& driver) {
    // The name alone is not enough, as a room may still be in the middle of a scene change.
    driver.waitUntil("a room", [&] { return isRoom(driver) && !director().isChangingScene(); });
    const Node& her = heroine(driver);
    driver.waitUntil("the heroine to come in",
                     [&] { return input().isEnabled() && !her.hasActions() && !her.parent()->hasActions(); });
    driver.wait(0.1f);
    return globals.Current_View;
}

void leadTo(Driver& driver, Vec2 spot) {
    waitForRoom(driver);
    takeHold(driver);
    const Node& her = heroine(driver);
    const Vec2 grip = driver.finger();
    driver.waitUntil(fmt::format("the heroine to reach ({}, {}) in {}", spot.x, spot.y, driver.sceneName()), [&] {
        // Worked out anew on each pass, because the same spot has another window point once the
        // room has moved.
        driver.move(withinReach(onScreen(driver, spot)));
        if (her.tag() == kArmedTag) driver.move(grip);  // The spot is too near for the move to count as a drag.
        return distance(her.position(), spot) < 2;
    });
}

void walkTo(Driver& driver, Vec2 spot) {
    leadTo(driver, spot);
    driver.up();
}

void pointAt(Driver& driver, Vec2 spot, float seconds) {
    waitForRoom(driver);
    takeHold(driver);
    // Runs by the clock alone and never checks whether she gets there.
    for (const float end = driver.now() + seconds; driver.now() < end;)
        driver.move(withinReach(onScreen(driver, spot)));
}

void dropAtDoor(Driver& driver, int nextRoom) {
    const int room = waitForRoom(driver);
    const auto door = std::ranges::find_if(
        kDoors, [=](const DoorStand& each) { return each.room == room && each.nextRoom == nextRoom; });
    if (door == kDoors.end()) throw DriveError(fmt::format("room {} has no door to room {}", room, nextRoom));
    walkTo(driver, door->spot);
}

void goToRoom(Driver& driver, int room) {
    for (int here = waitForRoom(driver); here != room;) {
        const int next = nextOnTheWay(here, room);
        dropAtDoor(driver, next);
        // Without this wait the next one could accept the room that she is just leaving. A walk
        // from 3 to 7 passes here for 2, 5 and 7.
        driver.waitForScene(fmt::format("MainView{}", next));
        here = waitForRoom(driver);
    }
}

void openRequest(Driver& driver, int slot) {
    // Slots count from 1. One outside the table makes `at` throw.
    goTo(driver, kRequests.at(slot - 1));
    tapShown(driver, "ViewPopup");
}

void openChore(Driver& driver, int chore) {
    goTo(driver, kChores.at(chore - 1));
    tapShown(driver, "CommonViewHint.png");
}

void throwPiece(Driver& driver, int piece) {
    // Picture numbers run one ahead: piece 1 is MainView_5_Dustbin_2.png. The bin is given in the
    // room's space, so the room must already be 5.
    driver.drag(Driver::centreOf(driver.find(fmt::format("MainView_5_Dustbin_{}.png", piece + 1))),
                onScreen(driver, {200, 40}));
    driver.wait(2);
}

void throwTrash(Driver& driver) {
    goTo(driver, {5, {480, 300}});
    for (int piece = 1; piece <= 4; ++piece) throwPiece(driver, piece);
}

int pinkButtonCount(int room) { return int(kPinkButtons.at(room).size()); }

void pressPinkButton(Driver& driver, int room, int button) {
    goTo(driver, {room, kPinkButtons.at(room).at(button - 1)});
    tapShown(driver, "img_PinkBtn.png");
}

void openDressUp(Driver& driver) {
    goTo(driver, {1, {410, 330}});
    tapShown(driver, "ViewPopup18.png");
}

void askForNewDay(Driver& driver) {
    goTo(driver, {1, {965, 420}});
    tapShown(driver, "ViewPopup20.png");
    // The dialog needs time to open, since the tap on its button that may follow does not wait for
    // it.
    driver.wait(0.6f);
}

void startNewDay(Driver& driver) {
    askForNewDay(driver);
    tapShown(driver, "done.png");
}

}  // namespace pomvale::house_player

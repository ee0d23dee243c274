/*
 * Plays the washing mini-game: both loads are sorted into their baskets, then each is washed in
 * turn, and at last the clothes are hung up in pairs. A Load carries the picture names and the
 * basket's place, so the same steps serve whites and colours. Most steps end by waiting for a
 * picture or for input that shows that the next one can begin.
 */
#include "drive/players/washing_machine_player.h"

namespace pomvale::washing_machine_player {
namespace {

constexpr int kClothesInLoad = 5;

/// Unseen hit boxes have the same pictures as some clothes, which alone lie in a layer of their own.
const Node* findCloth(const Driver& driver, const char* pattern, int number) {
    // The pattern is known only at run time, so fmt::runtime takes it past the compile-time check
    // of format strings.
    for (const Node* node : driver.findAll(fmt::format(fmt::runtime(pattern), number))) {
        if (node->parent() != &driver.layer() && Driver::isSeen(*node)) return node;
    }
    return nullptr;
}

// Takes the lowest number in sight, so repeated calls get through the load only as the hung
// clothes drop out of the search.
const Node& nextWashedCloth(const Driver& driver, const Load& load) {
    for (int number = 1; number <= kClothesInLoad; ++number) {
        if (const Node* cloth = findCloth(driver, load.washedCloth, number)) return *cloth;
    }
    throw DriveError("the basket has no washed cloth");
}

}  // namespace

void sort(Driver& driver, const Load& load) {
    for (int number = kClothesInLoad; number >= 1; --number) {
        // Serves as the condition of the wait and then finds the cloth again, null meaning that it
        // has not come yet.
        const auto cloth = [&] { return findCloth(driver, load.dirtyCloth, number); };
        driver.waitUntil("the clothes to fall", cloth);
        carryTo(driver, *cloth(), load.basket, 0.6f);
    }
    driver.wait(1);
}

void putIn(Driver& driver, const Load& load) {
    driver.wait(4);  // Hears the instruction out.
    driver.drag(load.basket, kDrum);
    driver.waitUntil("the drawer to open", [&] { return driver.shows("Powder_DoorOpenFront.png"); });
}

void pour(Driver& driver, const Load& load) {
    carryTo(driver, driver.find(load.bottle), kDrawer, 0.6f);
    driver.waitUntil("the start button to light", [&] { return driver.shows("Washing_Dry_On.png"); });
}

void runMachine(Driver& driver) {
    driver.tap(kStartButton);
    driver.waitUntil("the door to open", [&] { return driver.shows("WashingDoor_anim_7.png"); });
}

void takeOut(Driver& driver, const Load& load) {
    driver.drag(kDrum, load.basket);
    driver.waitForInput();
}

void wash(Driver& driver, const Load& load) {
    putIn(driver, load);
    pour(driver, load);
    runMachine(driver);
    takeOut(driver, load);
}

Vec2 hang(Driver& driver, const Load& load, int side) {
    pickUp(driver, nextWashedCloth(driver, load));
    // Input going off is the sign that the clips have taken the cloth. The finger's place is noted
    // before it is lifted.
    driver.slide(kClips[side], 0.6f, [] { return !input().isEnabled(); });
    const Vec2 taken = driver.finger();
    driver.up();
    driver.waitForInput();
    return taken;
}

void play(Driver& driver) {
    closeHint(driver);
    for (const Load& load : {kWhites, kColours}) sort(driver, load);
    for (const Load& load : {kWhites, kColours}) wash(driver, load);
    // The sides alternate: on rope 0 the white cloth hangs left and the coloured one right, on
    // rope 1 the other way round.
    for (int rope = 0; rope < kClothesInLoad; ++rope) {
        hang(driver, kWhites, rope % 2);
        hang(driver, kColours, 1 - rope % 2);
    }
    waitForResult(driver);
}

}  // namespace pomvale::washing_machine_player

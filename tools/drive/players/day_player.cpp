/*
 * Works through a day's open chores, then the trash, then the offered requests, and adds up the
 * games played and stars promised. The house player opens each game, and the general play function
 * finishes it before the next one is looked for.
 */
#include "drive/players/day_player.h"

#include "drive/players/house_player.h"
#include "home/day_plan.h"

namespace pomvale::day_player {
namespace {

constexpr int kTrashChore = kAllChores;
constexpr int kRequestSlots = 12;

void playOpenedGame(Driver& driver, Takings& takings) {
    driver.waitUntil("a mini-game", [&] { return hasPlayer(driver.sceneName()); });
    play(driver);
    driver.wait(2);
    ++takings.games;
    // Stars are counted while the result still shows, so before going home. A game that is not won
    // counts as a game but adds no stars.
    if (driver.result() == "won") takings.stars += driver.countSeen("Congratulations_star.png");
    goHomeFromResult(driver);
}

}  // namespace

Takings playDay(Driver& driver) {
    Takings takings;
    for (int chore = 1; chore <= kMiniGameChores; ++chore) {
        if (!globals.DirectViewOpen[chore]) continue;
        house_player::openChore(driver, chore);
        playOpenedGame(driver, takings);
    }
    if (globals.DirectViewOpen[kTrashChore]) {
        house_player::throwTrash(driver);
        ++takings.stars;
    }
    for (int slot = 1; slot <= kRequestSlots; ++slot) {
        if (!isRequestOffered(slot)) continue;
        house_player::openRequest(driver, slot);
        playOpenedGame(driver, takings);
    }
    house_player::waitForRoom(driver);
    return takings;
}

}  // namespace pomvale::day_player

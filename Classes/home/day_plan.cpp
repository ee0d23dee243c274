/*
 * Rolls the day's random choices and stores them in the globals, which the rest of the game reads.
 * The order matters: drawRequests opens requests only in rooms that drawVisitors has just filled.
 * isRequestOffered later works out the slot again from the same table and the stored choice.
 */
#include "home/day_plan.h"

#include <algorithm>

#include "core/globals.h"
#include "core/prelude.h"

namespace pomvale {
namespace {

constexpr int kChoresADay = 3;
constexpr int kVisitorCount = 4;

using VisitedRooms = std::array<int, kVisitorCount>;
// Each room here needs a row in kRequests, since that table decides which rooms are cleared each
// day.
constexpr std::array kVisitedRooms{VisitedRooms{2, 3, 4, 6}, VisitedRooms{2, 4, 5, 7}};

/// A room's requests have consecutive slots.
struct Requests {
    int room, firstSlot, count;
};

// Each row starts where the one before ends: room 4 has slots 4 to 6, so room 5 starts at 7.
constexpr std::array<Requests, 6> kRequests{{{2, 1, 2}, {3, 3, 1}, {4, 4, 3}, {5, 7, 2}, {6, 9, 2}, {7, 11, 2}}};

/// The later slot of the first pair that holds the same number twice.
std::vector<int>::iterator findRepeat(std::vector<int>& numbers) {
    for (auto first = numbers.begin(); first != numbers.end(); ++first) {
        if (const auto twin = std::find(first + 1, numbers.end(), *first); twin != numbers.end()) return twin;
    }
    return numbers.end();
}

/// `count` different numbers from 1 to `highest`.
std::vector<int> drawDistinct(int count, int highest) {
    const auto draw = [=] { return randomBelow(highest) + 1; };
    std::vector<int> numbers(count);
    std::ranges::generate(numbers, draw);
    // Redraws the later twin until none is left: in 2, 5, 2 the last is drawn again. `count` must
    // not exceed `highest`, or this would never end.
    for (auto twin = findRepeat(numbers); twin != numbers.end(); twin = findRepeat(numbers)) *twin = draw();
    return numbers;
}

void drawChores(int lastChore) {
    std::fill_n(globals.DirectViewOpen.begin() + 1, kMiniGameChores, false);
    for (int slot = 1; const int chore : drawDistinct(kChoresADay, lastChore)) {
        logDebug("Uniq_Number[{}]===={}", slot++, chore);
        globals.DirectViewOpen[chore] = true;
    }
}

void drawVisitors() {
    for (const Requests& requests : kRequests) {
        // All six rooms are cleared first, or yesterday's visitors would remain in rooms left out
        // today.
        globals.RoomHaveCharacter[requests.room] = false;
        globals.Character_Number[requests.room] = 1;
    }
    const VisitedRooms& rooms = randomItem(kVisitedRooms);
    // Four different numbers from 1 to 4 are a shuffle, so each visitor comes exactly once.
    const std::vector<int> visitors = drawDistinct(kVisitorCount, kVisitorCount);
    for (int seat = 0; seat < kVisitorCount; ++seat) {
        const int room = rooms[seat], visitor = visitors[seat];
        globals.RoomHaveCharacter[room] = true;
        globals.Character_Number[room] = globals.Random_Characters[seat + 1] = visitor;
        logDebug("Random_Characters[{}]===={}", seat + 1, visitor);
        logDebug("Character_Number[{}]==={}", room, visitor);
    }
}

void drawRequests() {
    for (const auto& [room, firstSlot, count] : kRequests) {
        const int choice = count > 1 ? randomBelow(count) : 0;
        // Stored counting from 1. In room 4, a choice of 2 is stored as 3 and opens slot 4 + 2 =
        // 6. Empty rooms get a choice too, but no slot is opened.
        globals.Random_Levels[room] = choice + 1;
        logDebug("Random_Levels[{}]===={}", room, choice + 1);
        if (globals.RoomHaveCharacter[room]) globals.ViwCanOpen[firstSlot + choice] = true;
    }
}

}  // namespace

void drawDayPlan(int lastChore) {
    drawChores(lastChore);
    drawVisitors();
    drawRequests();
}

bool isRequestOffered(int slot) {
    // An open slot alone is not enough, as it may be left from an earlier day. Room 4 with a
    // stored 3 matches only 4 + 3 - 1 = 6.
    return globals.ViwCanOpen[slot] && std::ranges::any_of(kRequests, [=](const Requests& requests) {
               return globals.RoomHaveCharacter[requests.room] &&
                      requests.firstSlot + globals.Random_Levels[requests.room] - 1 == slot;
           });
}

}  // namespace pomvale

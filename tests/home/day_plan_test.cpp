/*
 * Tests the random deal of a day's chores, rooms, visitors and requests, which drawDayPlan()
 * writes to the globals. One test deals from many seeds and checks each plan as well as the spread
 * of them all; the other starts with every flag set, to see which ones a new deal clears.
 */
#include "home/day_plan.h"

#include <algorithm>
#include <set>

#include "support/game.h"

namespace pomvale {
namespace {

// The indexes come out in rising order, which the comparisons below rely on.
template <std::size_t kSize>
std::vector<int> setIn(const std::array<bool, kSize>& flags) {
    std::vector<int> indexes;
    for (int index = 0; index < int(kSize); ++index) {
        if (flags[index]) indexes.push_back(index);
    }
    return indexes;
}

TEST(DayPlan, DealsThreeChoresAndFourVisitorsWithTheirRequests) {
    const std::map<int, std::vector<int>> slotsOfRoom{{2, {1, 2}}, {3, {3}},     {4, {4, 5, 6}},
                                                      {5, {7, 8}}, {6, {9, 10}}, {7, {11, 12}}};
    for (const int lastChore : {kMiniGameChores, kAllChores}) {
        std::set<int> choresSeen, slotsSeen;
        // Fixed seeds make the run repeatable, and 200 of them are enough for each chore and
        // request to turn up at least once.
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            globals = {};
            seedRandom(seed);
            drawDayPlan(lastChore);

            const std::vector<int> chores = setIn(globals.DirectViewOpen), rooms = setIn(globals.RoomHaveCharacter);
            ASSERT_EQ(chores.size(), 3u);
            ASSERT_THAT(rooms, testing::AnyOf(ElementsAre(2, 3, 4, 6), ElementsAre(2, 4, 5, 7)));
            std::vector<int> visitors, slots;
            for (const int room : rooms) {
                visitors.push_back(globals.Character_Number[room]);
                // The level counts from 1: level 2 in room 4 means slot 5. As rooms and their
                // slots both rise, the list is already in the order of setIn().
                slots.push_back(slotsOfRoom.at(room).at(globals.Random_Levels[room] - 1));
            }
            ASSERT_THAT(visitors, testing::UnorderedElementsAre(1, 2, 3, 4));
            ASSERT_EQ(setIn(globals.ViwCanOpen), slots);
            choresSeen.insert(chores.begin(), chores.end());
            slotsSeen.insert(slots.begin(), slots.end());
        }
        EXPECT_EQ(std::ssize(choresSeen), lastChore);
        EXPECT_EQ(*choresSeen.rbegin(), lastChore);
        EXPECT_EQ(slotsSeen.size(), 12u);
    }
}

TEST(DayPlan, OnlyChoreSevenAndOpenRequestsCarryOver) {
    globals = {};
    globals.DirectViewOpen.fill(true);
    globals.RoomHaveCharacter.fill(true);
    globals.ViwCanOpen.fill(true);
    drawDayPlan(kMiniGameChores);
    // The end pointer is not counted, so this looks at chores 1 to 6. Three set flags there mean
    // that the old ones were cleared before the deal.
    EXPECT_EQ(std::count(&globals.DirectViewOpen[1], &globals.DirectViewOpen[7], true), 3);
    EXPECT_EQ(std::count(globals.RoomHaveCharacter.begin() + 2, globals.RoomHaveCharacter.end(), true), 4);
    EXPECT_TRUE(globals.DirectViewOpen[7]);
    EXPECT_THAT(globals.ViwCanOpen, testing::Each(true));
}

}  // namespace
}  // namespace pomvale

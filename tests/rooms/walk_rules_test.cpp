/*
 * Checks planStride by itself, without running a game. From a room's walk rules, her place, the
 * finger and the scroll it works out where she goes, how long that takes and whether she runs. The
 * first test uses empty rules to look at speed alone, and the others use the real layouts of the
 * rooms.
 */
#include "rooms/room1/layout.h"
#include "rooms/room4/layout.h"
#include "rooms/room5/layout.h"
#include "rooms/room6/layout.h"
#include "rooms/room7/layout.h"
#include "support/game.h"

namespace pomvale {
namespace {

TEST(WalkRules, SpeedFollowsTheDistanceToTheFinger) {
    // Up to 150 she walks at 180, from 200 to 300 she runs at 360, and at 320 at 450. A finger 200
    // away is thus reached in 200 / 360, about 0.56 seconds.
    for (const auto& [way, speed] : {std::pair{100.0f, 180}, {150, 180}, {200, 360}, {300, 360}, {320, 450}}) {
        const Stride stride = planStride({}, {500, 300}, {500 - way, 300}, 0);
        EXPECT_FLOAT_EQ(stride.seconds, way / float(speed));
        EXPECT_EQ(stride.isRunning, speed > 180);
    }
}

TEST(WalkRules, KeepTheHeroineOnTheFloor) {
    // Doubles as her starting place, so a target equal to it means that she does not set off.
    constexpr Vec2 kStays{1, 1};
    struct Case {
        const RoomLayout& room;
        Vec2 finger, target;
        float scrollX = 0;
    };
    // The floor can push a target either way: in the kitchen a finger at y 400 becomes 470 at x
    // 2620 but 297 at x 2836. In the bedroom {500, 600} is lowered to y 455, yet with the scroll
    // at -200 it is refused.
    const Case cases[]{
        {bedroom::kLayout, {1200, 350}, kStays},       {bedroom::kLayout, {500, 600}, {500, 455}},
        {bedroom::kLayout, {500, 600}, kStays, -200},  {playroom::kLayout, {1900, 300}, {1900, 345}},
        {playroom::kLayout, {1950, 500}, {1915, 447}}, {kitchen::kLayout, {2620, 400}, {2620, 470}},
        {kitchen::kLayout, {2836, 400}, {2836, 297}},  {garden::kLayout, {750, 100}, {750, 165}},
        {garden::kLayout, {1550, 600}, {1550, 600}},   {laundry::kLayout, {1300, 400}, {1300, 370}},
        {laundry::kLayout, {1300, 440}, {1300, 427}},  {laundry::kLayout, {179, 400}, kStays},
    };
    for (const auto& [room, finger, target, scrollX] : cases) {
        EXPECT_EQ(planStride(room.walk, kStays, finger, scrollX).walkTo, target) << "room " << room.number;
    }
}

TEST(WalkRules, InSomeRoomsABandSlowsHerUnlessSheHeadsRight) {
    // Both garden strides are equally long, about 224, which is far enough to run. Only the
    // direction differs, and leftwards the band holds her to a walk.
    EXPECT_TRUE(planStride(garden::kLayout.walk, {800, 400}, {1000, 500}, 0).isRunning);
    EXPECT_FALSE(planStride(garden::kLayout.walk, {800, 400}, {600, 500}, 0).isRunning);
    EXPECT_TRUE(planStride(laundry::kLayout.walk, {1200, 300}, {1000, 500}, 0).isRunning);
}

}  // namespace
}  // namespace pomvale

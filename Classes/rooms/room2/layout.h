/*
 * Lays out the living room as data, with doors to rooms 4, 5, 1 and 3. MainView2 passes kLayout to
 * RoomHub at construction, and its own code uses the names here to reach the dirt, the banister,
 * the lamp and the wheel's stand. Three of the doors share kByTheStairs as the zone that shows
 * them and kHall as the end of their way in, so a change to either constant touches all three.
 */
#pragma once

#include "rooms/hub/room_layout.h"

namespace pomvale::living_room {

// Names the objects that the room's code or other entries below refer to. Files are written out in
// the objects list, so unlike in the bedroom a number need not match a file name. Objects 6 and 7
// are two pictures of one lamp at nearly the same spot, and tapping switches the picture of kLamp
// between those two files.
enum Object {
    kSofa = 0,
    kCarpet = 2,
    kDirt = 3,
    kLamp = 7,
    kLeftCushion = 8,
    kRightCushion = 9,
    kBanister = 15,
    kWheelStand = 16,
    kVase = 17,
    kTelevision = 20,
};

// These index globals.DirectViewOpen, where true means the chore is still waiting: the first shows
// the dirt, the second leaves the ferris wheel broken. Other rooms' chores use the same array, so
// a number must not be used twice across the house.
constexpr int kFloorChore = 1, kMusicBoxChore = 2;

// Serves as entrySpot too. Its x of 1649 stays left of kByTheStairs, which starts at 1670, so she
// comes to rest just outside the zone that shows those three doors.
constexpr Vec2 kHall{1649, 300};
// Leaving out y puts no limit on height.
constexpr Zone kByTheStairs{.x = above(1670)};
// While she stands in here MainView2::update lowers the banister from 6 to 1, so that she is drawn
// in front of it. {1750, 300} is inside, {1750, 360} is not.
constexpr Zone kBeforeTheBanister{above(1697), below(350)};

// Eight of the bands meet edge to edge across the room and follow the furniture, so a moved x
// limit needs its neighbour moved too, or a strip is left uncovered. At {700, 420}, by the sofa,
// the band from 560 to 980 applies, with 390 as its value. The view starts at the right end, at
// -1024; the door from room 3, at the left end, therefore sets scrollX to 0. On the way down from
// room 4 her scaling takes four seconds, as long as the first leg. Item 4 changes the sofa and
// both cushions together.
inline const RoomLayout kLayout{
    .number = 2,
    .room_bg = {{"MainView2_bg.png", {1024, 384}}},
    .objects =
        {
            {kSofa, "MainView2_bed.png", {758, 364}},
            {1, "MainView2_bone.png", {2019, 378}},
            {kCarpet, "MainView2_carpet.png", {215, 238}},
            {kDirt, "MainView2_Dirt.png", {1365, 234}},
            {4, "MainView2_Frame1.png", {1902, 701}},
            {5, "MainView2_Frame2.png", {561, 707}},
            {6, "MainView2_Lamp1.png", {500, 581}},
            {kLamp, "MainView2_Lamp2.png", {499, 581}},
            {kLeftCushion, "MainView2_Pillow.png", {698, 424}},
            {kRightCushion, "MainView2_Pillow.png", {798, 432}},
            {10, "MainView2_table.png", {942, 55}, 6},
            {11, "MainView2_pot1.png", {795, 89}, 6},
            {12, "MainView2_pot2.png", {794, 86}, 6},
            {13, "MainView2_radio.png", {897, 115}, 6},
            {14, "MainView4_Stairs1.png", {1887, 54}},
            {kBanister, "MainView2_stair_front_part.png", {1896, 432}, 6},
            {kWheelStand, "MainView2_Swingback.png", {1040, 125}, 6},
            {kVase, "MainView2_Port.png", {1698, 369}},
            {18, "MainView2_Tree1.png", {1831, 63}, 6},
            {19, "MainView2_Tree2.png", {1441, 555}},
            {kTelevision, "MainView2_tv.png", {125, 430}},
            {21, "MainView2_bg_sky.png", {1026, 385}, -2},
            {22, "MainView2_window_sky.png", {265, 640}, -2},
            {23, "MainView4_Stairs2.png", {1906, 54}, 6},
            {24, "MainView2_window_sky.png", {265, 640}, -5},
            {25, "MainView4_Stairs2.png", {1906, 54}},
            {26, "MainView2_badCertain.png", {758, 553}},
        },
    .wallPiece = kBanister,
    .bats = {{{100, 600}, {1707, 607}, 7, 2}, {{1707, 600}, {100, 607}, 7, 3}},
    .scrollX = -1024,
    .scrollMin = -1024,
    .cameraBound = 1536,
    .entrySpot = kHall,
    .heroineScale = -0.46f,
    .walk =
        {
            .noGo = {{.x = above(1970)}},
            .bands =
                {
                    {{below(200), above(454)}, {}, 450},
                    {{between(980, 1045), above(454)}, {}, 450},
                    {{between(200, 560), above(464)}, {}, 460},
                    {{between(560, 980), above(395)}, {}, 390},
                    {{between(1045, 1485), above(525)}, {}, 520},
                    {{between(1485, 1597), above(460)}, {}, 455},
                    {{between(1597, 1710), above(425)}, {}, 420},
                    {{above(1710), above(332)}, {}, 327},
                    {{between(668, 1225), below(240)}, {}, 245},
                },
            .rulesSetGait = true,
        },
    .doors =
        {
            {
                .leadsTo = 4,
                .shownIn = kByTheStairs,
                .arrow = {{1750, 330}, -140, {25, 25}},
                .glow = Backdrop{"View2_White_Shadow2.png", {1944, 487}},
                .out = {.legs = {{0.5f, {1710, 400}}, {4, {2300, 1000}}},
                        .endScale = 0.28f,
                        .scaleSeconds = 3.5f,
                        .wallZ = 6},
                .in = {.from = Vec2{2300, 1000},
                       .legs = {{4, {1710, 400}}, {0.5f, kHall}},
                       .scale = -0.28f,
                       .endScale = -0.46f,
                       .scaleSeconds = 4,
                       .wallZ = 6},
            },
            {
                .leadsTo = 5,
                .shownIn = kByTheStairs,
                .arrow = {{1874, 155}, -50, {25, -25}},
                .onlyTakenIn = {.x = below(1890)},
                .glow = Backdrop{"View2_White_Shadow1.png", {1989, 66}},
                .out = {.legs = {{2, {2200, -200}}}, .silent = true},
                .in = {.from = Vec2{2200, -200}, .legs = {{1.5f, {1920, 230}}, {1, kHall}}, .wallZ = 0},
            },
            {
                .leadsTo = 1,
                .shownIn = kByTheStairs,
                .arrow = {{1955, 255}, -90, {25, 0}},
                .glow = Backdrop{"View2_White_Shadow3.png", {2077, 336}},
                .out = {.legs = {{2, {2200, 400}}}, .silent = true},
                .in = {.from = Vec2{2200, 300}, .legs = {{2, kHall}}, .wallZ = 1},
            },
            {
                .leadsTo = 3,
                .shownIn = {.x = below(130)},
                .arrow = {{70, 380}, 90, {-25, 0}},
                .out = {.legs = {{2, {-200, 400}}}, .silent = true},
                .in = {.from = Vec2{-155, 400}, .legs = {{2, {230, 395}}}, .scrollX = 0, .scale = 0.38f},
            },
        },
    .requests =
        {
            {.game = kPlantCareGame, .slot = 1, .spot = {1347, 370}, .bubble = {1420, 600}, .zone = {.y = above(480)}},
            {.game = kSearchGame, .slot = 2, .spot = {354, 300}, .bubble = {420, 550}, .zone = {.y = above(420)}},
        },
    .chores =
        {
            {kFloorChore, {between(1200, 1500), between(330, 420)}, {1370, 275}},
            {kMusicBoxChore, {between(985, 1130), below(270)}, {1040, 230}},
        },
    .offers =
        {
            {.items = {1, 2, 3}, .object = kTelevision, .zone = {.y = above(390)}, .button = {140, 570}},
            {.items = {1, 2, 4}, .object = kSofa, .zone = {.y = above(350)}, .button = {758, 580}},
        },
    .decorations =
        {
            {1, kCarpet, "MainView2_carpet_new.png"},
            {2, kVase},
            {3, kTelevision, "MainView2_tv_new.png"},
            {4, kSofa, "MainView2_bed_new.png"},
            {4, kLeftCushion, "MainView2_Pillow_new.png"},
            {4, kRightCushion, "MainView2_Pillow_new.png"},
        },
};

}  // namespace pomvale::living_room

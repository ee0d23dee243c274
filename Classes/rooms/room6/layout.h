/*
 * Describes the garden as constant data: its pictures, where the heroine may walk, the one door
 * back to room 5, two requests, a chore and three offers. MainView6 hands kLayout to RoomHub, and
 * then looks up objects by the constants given here to animate, hide or shift them. The tables and
 * garden.cpp thus depend on the same numbers.
 */
#pragma once

#include "rooms/hub/room_layout.h"

namespace pomvale::garden {

// The number also picks the picture's file, through objectFiles: kSwing, 17, stands for
// MainView6_Object17.png. Renumbering an object therefore means renaming its picture too.
enum Object {
    kSwing = 17,
    kBarbecue = 27,
    kPond = 30,
    kPondRipples = 33,
    kDuckweed = 34,
    kLilies = 35,
    kPoolRipples = 37,
    kBall = 38,
    kBoat = 39,
    kFrog = 40,
    kDuck = 41,
};

// These stand at the exact positions of the flower bed's mounds, 22, 23 and 24, so move a mound
// and its flower together. garden.cpp hides all three while the garden chore is open.
constexpr std::array kFlowers{42, 43, 44};
// Serves both as the chore's number in kLayout and as the index into globals.DirectViewOpen.
constexpr int kGardenChore = 6;
// Four decoration rows share this item, so one purchase concerns the pond, the lilies, the pool's
// ripples and the ball together. garden.cpp tests the same number to hide the pond's ripples and
// the duckweed.
constexpr int kPoolItem = 2;

// Each walk band gives a y just outside its own zone: {1000, 500} lies in the band below x 1297
// and above y 463, whose y is 460. entrySpot equals the end of the door's way in, so change both
// together. The door's legs reach x 2300, beyond the no-go limit of 1970.
inline const RoomLayout kLayout{
    .number = 6,
    .room_bg = {{"MainView6_Object1.png", {1024, 384}}},
    .objectFiles = "MainView6_Object{}.png",
    .objects =
        {
            {1, {1024, 550}},   // sky
            {2, {1024, 550}},   // clouds
            {3, {1024, 550}},   // hills
            {4, {73, 694}},     // crown of the old tree
            {5, {900, 350}},    // meadow
            {6, {1024, 307}},   // lawn and fence
            {7, {49, 483}},     // trunk of the old tree
            {8, {1894, 547}},   // house
            {9, {838, 646}},    // moon
            {10, {573, 548}},   // apple tree
            {11, {1451, 468}},  // gate
            {12, {123, 426}},   // bush
            {13, {103, 375}},   // toadstools
            {14, {999, 566}},   // bird house
            {15, {72, 526}},    // owl
            {16, kParked},      // butterfly
            {kSwing, {1153, 507}},
            {18, {1971, 90}, 6},  // tub of pumpkins, in three parts
            {19, {1976, 86}, 6},
            {20, {1966, 88}, 6},
            {21, {1087, 101}, 6},  // flower bed, and its three mounds
            {22, {1069, 72}, 6},
            {23, {954, 80}, 6},
            {24, {1207, 80}, 6},
            {25, {1868, 70}, 6},  // cat
            {26, {1319, 65}, 6},  // watering can
            {kBarbecue, {1733, 469}},
            {28, {1733, 472}},    // kebabs
            {29, {282, 130}, 6},  // bank
            {kPond, {285, 134}, 6},
            {31, {36, 323}, 6},   // reeds
            {32, {120, 313}, 6},  // lifebuoy
            {kPondRipples, {285, 134}, 6},
            {kDuckweed, {285, 134}, 6},
            {kLilies, {284, 136}, 7},
            {36, {286, 134}, 7},  // reeds in front
            {kPoolRipples, {292, 130}, 6},
            {kBall, {286, 140}, 6},
            {kBoat, {172, 205}, 6},
            {kFrog, {172, 75}, 6},
            {kDuck, {325, 135}, 6},
            {kFlowers[0], {1069, 72}, 6},
            {kFlowers[1], {954, 80}, 6},
            {kFlowers[2], {1207, 80}, 6},
        },
    .scrollX = -1024,
    .scrollMin = -1024,
    .cameraBound = 1536,
    .entrySpot = {1780, 405},
    .heroineScale = -0.377f,
    .walk =
        {
            .noGo = {{.x = above(1970)}},
            .bands =
                {
                    {{above(1550), above(491)}, {}, 490},
                    {{between(1297, 1550), above(576)}, {}, 574},
                    {{below(1297), above(463)}, {}, 460},
                    {{between(780, 1447), below(344)}, {}, 345},
                    {{below(727), below(349)}, {}, 350},
                },
            .rulesSetGait = true,
        },
    .doors = {{
        .leadsTo = 5,
        .shownIn = {.x = above(1860)},
        .arrow = {{1945, 415}, -90, {25, 0}},
        .glow = Backdrop{"View6_White_Shadow.png", {1931, 412}},
        .out = {.legs = {{2, {2300, 405}}}},
        .in = {.from = Vec2{2300, 405}, .legs = {{2, {1780, 405}}}},
    }},
    .requests =
        {
            {.game = kGrillGame, .slot = 9, .spot = {1630, 340}, .bubble = {1720, 600}, .zone = {.y = above(425)}},
            {.game = kBoatRaceGame,
             .slot = 10,
             .spot = {236, 200},
             .z = 5,
             .bubble = {320, 550},
             .zone = {below(400), below(440)},
             .reach = 100,
             .greets = false},
        },
    .chores = {{kGardenChore, {between(913, 1220), below(360)}, {1066, 106}}},
    .offers =
        {
            {.items = {1}, .object = kBarbecue, .zone = {.y = above(450)}, .button = {1750, 620}},
            {.items = {kPoolItem}, .object = kPond, .zone = {.y = below(400)}, .button = {215, 135}, .z = 10},
            {.items = {3}, .object = kSwing, .zone = {.y = above(400)}, .button = {1180, 650}},
        },
    .decorations =
        {
            {1, kBarbecue, "MainView6_Object27_new.png"},
            {kPoolItem, kPond, "MainView6_Object30_new.png"},
            {kPoolItem, kLilies},
            {kPoolItem, kPoolRipples},
            {kPoolItem, kBall},
            {3, kSwing, "MainView6_Object17_new.png"},
        },
};

}  // namespace pomvale::garden

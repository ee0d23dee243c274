/*
 * Describes the laundry as constant data, which MainView7 passes to RoomHub. One door leads back
 * to room 5, two requests name their games, and each of the three offers holds a single item,
 * whose decoration row names the object it changes. There is no chores table, in line with
 * onTap(), which does not try one. Unlike the kitchen and the garden, the view starts unscrolled,
 * with entrySpot near the left end at x 284.
 */
#pragma once

#include "rooms/hub/room_layout.h"

namespace pomvale::laundry {

// Just the three objects that the decorations change have names. The number also picks the file
// through objectFiles, so kShelf, 4, stands for MainView7_Object4.png.
enum Object { kShelf = 4, kWindowFrame = 7, kIroningBoard = 11 };

// The last walk band takes any x, so the two narrow ones stand before it and should stay there:
// {1300, 450} fits the first, with y 427, and also the last, with y 370. The offers of items 2 and
// 3 name no object, so only the decorations tie them to the window frame and the ironing board.
// The way in ends at entrySpot, {284, 280}; change both together. Slots 11 and 12 carry on from
// the kitchen's 7 and 8 and the garden's 9 and 10.
inline const RoomLayout kLayout{
    .number = 7,
    .room_bg = {{"MainView7_BG.png", {1024, 384}}},
    .objectFiles = "MainView7_Object{}.png",
    .objects =
        {
            {1, {46, 105}},   // mat
            {2, {864, 155}},  // rug
            {3, {1465, 42}},  // shadow of the ironing board
            {kShelf, {598, 528}},
            {5, {997, 596}},  // line
            {6, {892, 427}},  // towels
            {kWindowFrame, {1266, 583}},
            {8, {693, 263}},  // washing machine, in three parts
            {9, {692, 262}},
            {10, {695, 263}},
            {kIroningBoard, {1465, 17}, 6},
            {12, {1089, 335}},  // cupboard
            {13, {1448, 323}},  // drawers
            {14, {1639, 654}},  // clock
            {15, {1546, 242}},  // basket
            {16, {653, 540}},   // four things on the shelf
            {17, {550, 526}},
            {18, {658, 662}},
            {19, {569, 662}},
            {20, {312, 688}},     // lamp
            {21, {221, 399}},     // mop
            {22, {359, 312}},     // bucket
            {23, {1448, 571}},    // picture
            {24, {847, 655}},     // washing
            {25, {922, 625}},     // washing
            {26, {425, 531}},     // picture
            {27, {272, 535}},     // mirror
            {28, {1085, 542}},    // washing
            {29, {1143, 525}},    // washing
            {30, {1385, 522}},    // scarf
            {31, {1564, 490}},    // dress
            {32, {1716, 468}},    // coat stand
            {33, {1254, 634}},    // moon
            {34, {1054, 415}},    // bottle
            {35, {1116, 416}},    // bottle
            {36, kParked},        // socks
            {37, {1635, 85}, 6},  // folded clothes
            {38, {1376, 75}, 6},  // iron
        },
    .scrollX = 0,
    .scrollMin = -790,
    .cameraBound = 1280,
    .entrySpot = {284, 280},
    .heroineScale = 0.47f,
    .walk =
        {
            .noGo = {{below(180), above(345)},
                     {between(437, 560), above(380)},
                     {between(555, 850), above(320)},
                     {above(1690), below(390)}},
            .bands =
                {
                    {{between(1244, 1360), above(430)}, {}, 427},
                    {{between(190, 485), above(430)}, {}, 427},
                    {{.y = above(373)}, {}, 370},
                },
        },
    .doors = {{
        .leadsTo = 5,
        .shownIn = {below(210), below(415)},
        .arrow = {{85, 330}, 90, {-25, 0}},
        .glow = Backdrop{"View6_White_Shadow.png", {10, 389}},
        .out = {.legs = {{2, {-126, 350}}}},
        .in = {.from = Vec2{-100, 280}, .legs = {{2, {284, 280}}}},
    }},
    .requests =
        {
            {.game = kWashingGame, .slot = 11, .spot = {553, 203}, .bubble = {600, 500}, .zone = {.y = above(290)}},
            {.game = kIroningGame,
             .slot = 12,
             .spot = {1496, 50},
             .scale = 0.75f,
             .z = 5,
             .bubble = {1575, 500},
             .bubbleScale = 1,
             .zone = {.y = below(270)},
             .reach = -100,
             .greets = false},
        },
    .offers =
        {
            {.items = {1}, .object = kShelf, .zone = {.y = above(300)}, .button = {581, 662}},
            {.items = {2}, .zone = {between(1160, 1434), above(350)}, .button = {1272, 652}},
            {.items = {3}, .zone = {between(1285, 1632), below(200)}, .button = {1487, 40}, .z = 10},
        },
    .decorations =
        {
            {1, kShelf, "MainView7_Object4_new.png"},
            {2, kWindowFrame, "MainView7_Object7_new.png"},
            {3, kIroningBoard, "MainView7_Object11_new.png"},
        },
};

}  // namespace pomvale::laundry

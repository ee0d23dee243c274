/*
 * Holds the constant data from which the kitchen and hall are built: pictures, walking limits,
 * doors, requests, offers and decorations. The tables refer to one another by number. An offer
 * lists item numbers, a decoration row ties an item to an object, and the object's number leads to
 * its picture and place. The enum gives names to some of those object numbers. The namespace keeps
 * Object and kLayout apart from those of the garden and the laundry, which use the same names.
 */
#pragma once

#include "rooms/hub/room_layout.h"

namespace pomvale::kitchen {

// The values are the first numbers of the rows in kLayout.objects, so a row and its constant must
// change together. The enum is unscoped, which lets a constant stand where a plain number does: in
// the decorations, {3, kPiano, ...} ties item 3 to object 13.
enum Object {
    kFlowerPot = 4,
    kCarpet = 6,
    kLamp = 7,
    kLampLight = 8,
    kSideWall = 9,
    kPiano = 13,
    kTankPlants = 16,
    kTankDirt = 17,
    kTvTable = 19,
};

// Only kTankChore has a row in kLayout.chores, with its zone. The trash is dragged about in the
// room through the Trash class, so kTrashChore has no row there.
constexpr int kTankChore = 3, kTrashChore = 7;

// The three ways in all end here, so moving it moves the arrival from rooms 2, 6 and 7 alike. Its
// x of 2650 must stay above 2550 for an arrival to end inside kByTheDoors.
constexpr Vec2 kHall{2650, 200};
constexpr Zone kByTheDoors{.x = above(2550)};

// The designated initialisers must keep the order of RoomLayout's members, or they do not compile.
// Some walk bands overlap: {2700, 400} lies in the one for x 2680 to 2836, with y 350, and in the
// one for 2680 to 3000, with y 297, so keep the narrower one first. The view starts fully
// scrolled, which brings entrySpot's x of 2600 to 2600 - 2048 = 552. Items 1 and 2 are in both
// offers, while 3 is offered only at the piano and 4 only at the TV table.
inline const RoomLayout kLayout{
    .number = 5,
    .room_bg = {{"MainView5_bg.png", {1537, 384}}},
    .objects =
        {
            {0, "MainView5_mixer.png", {371, 489}},
            {1, "MainView5_jar-back-.png", {406, 471}},
            {2, "MainView5_mixervb.png", {401, 479}},
            {3, "MainView5_jar-front.png", {405, 474}},
            {kFlowerPot, "MainView5_flower_pot.png", {1903, 465}},
            {5, "MainView5_frame.png", {2652, 692}},
            {kCarpet, "MainView5_carpet.png", {1872, 221}},
            {kLamp, "MainView5_lamp-off1.png", {1257, 433}},
            {kLampLight, "MainView5_lamp-on1.png", {1256, 428}},
            {kSideWall, "MainView5_Layer-11.png", {2833, 469}},
            {10, "MainView5_window-ste.png", {2059, 740}},
            {11, "MainView5_up-monstar.png", {1285, 766}},
            {12, "MainView5_piano-1-shedo.png", {2108, 278}},
            {kPiano, "MainView5_Piano.png", {2104, 454}},
            {14, "MainView5_front-table.png", {2289, 67}, 6},
            {15, "MainView5_fishbowl_back.png", {2280, 111}, 6},
            {kTankPlants, "MainView5_tank-object.png", {2283, 93}, 6},
            {kTankDirt, "MainView5_Dirt.png", {2276, 68}, 6},
            {18, "MainView5_fishbowl_front.png", {2283, 111}, 7},
            {kTvTable, "MainView5_box.png", {1602, 402}},
            {20, "MainView5_bgSky.png", {1934, 594}, -2},
        },
    .wallPiece = kSideWall,
    .bats = {{{1564, 586}, {2287, 636}, 4, 2}, {{2287, 636}, {1564, 586}, 4, 3}},
    .scrollX = -2048,
    .scrollMin = -2048,
    .cameraBound = 2560,
    .entrySpot = {2600, 300},
    .heroineScale = -0.44f,
    .walk =
        {
            .bands =
                {
                    {{below(310), below(240)}, 315, {}},
                    {{below(310), below(290)}, 346, 220},
                    {{below(310), above(290)}, 346, 220},  // Not up the cupboards.
                    {{between(310, 460), above(290)}, 460, 283},
                    {{between(460, 520), above(327)}, 490, 325},
                    {{between(520, 1220), above(310)}, {}, 305},
                    {{between(1220, 1462), above(428)}, {}, 422},
                    {{between(1462, 1890), above(475)}, {}, 470},
                    {{between(1890, 2100), above(387)}, {}, 385},
                    {{between(2340, 2540), above(387)}, {}, 385},
                    {{between(2100, 2340), above(322)}, {}, 320},
                    {{between(2540, 2597), above(456)}, {}, 450},
                    {{between(2597, 2680), above(390)}, {}, 470},
                    {{between(2680, 2836), above(357)}, {}, 350},
                    {{between(2680, 3000), above(292)}, {}, 297},
                    {{above(3000), above(292)}, {}, 297},  // Not over the laundry's door.
                },
            .rulesSetGait = true,
        },
    .doors =
        {
            {
                .leadsTo = 2,
                .shownIn = kByTheDoors,
                .arrow = {{2680, 350}, -150, {25, 25}},
                .glow = Backdrop{"View5_White_Shadow1.png", {2657, 466}},
                .out = {.legs = {{0.35f, {2670, 400}}, {1.5f, {2800, 510}}}, .wallZ = 6},
                .in = {.from = Vec2{2800, 510}, .legs = {{1.5f, {2670, 400}}, {0.5f, kHall}}, .wallZ = 6},
            },
            {
                .leadsTo = 6,
                .shownIn = kByTheDoors,
                .arrow = {{2835, 75}, -50, {25, -25}},
                .onlyTakenIn = {.x = below(2865)},
                .out = {.legs = {{1.5f, {3200, -200}}}},
                .in = {.from = Vec2{3200, -200}, .legs = {{3, kHall}}},
            },
            {
                .leadsTo = 7,
                .shownIn = kByTheDoors,
                .arrow = {{2901, 336}, -90, {25, 0}},
                .glow = Backdrop{"View5_White_Shadow2.png", {2996, 384}},
                .out = {.legs = {{2, {3300, 310}}}, .wallZ = 0},
                .in = {.from = Vec2{3300, 310}, .legs = {{2, kHall}}},
            },
        },
    .requests =
        {
            {.game = kFridgeGame, .slot = 7, .spot = {845, 157}, .bubble = {915, 550}, .zone = {.y = above(250)}},
            {.game = kCupcakeGame,
             .slot = 8,
             .spot = {490, 155},
             .scale = 0.75f,
             .bubble = {550, 550},
             .zone = {.y = above(235)},
             .reach = 100,
             .greets = false},
        },
    .chores = {{kTankChore, {between(2120, 2460), below(225)}, {2280, 240}}},
    .offers =
        {
            {.items = {1, 2, 3}, .object = kPiano, .zone = {.y = above(290)}, .button = {2200, 625}},
            {.items = {1, 2, 4}, .object = kTvTable, .zone = {.y = above(410)}, .button = {1595, 600}},
        },
    .decorations =
        {
            {1, kCarpet, "MainView5_carpet_new.png"},
            {2, kFlowerPot},
            {3, kPiano, "MainView5_Piano_new.png"},
            {4, kTvTable, "MainView5_tv_table_new.png"},
        },
};

}  // namespace pomvale::kitchen

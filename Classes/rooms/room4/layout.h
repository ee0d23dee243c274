/*
 * Lays out the playroom as data: its pictures, the walking limits, one door to room 2, three games
 * asked for by requests, a chore and the offers. MainView4 passes kLayout to RoomHub and then uses
 * the names here to choose between pictures that stand in the same place. The slot, chore and item
 * numbers are named because the room's code looks up saved state with the same values that the
 * entries below use.
 */
#pragma once

#include "rooms/hub/room_layout.h"

namespace pomvale::playroom {

// Several of these come in pairs on nearly one spot: the tower and the robot, the tidy and the
// strewn toy box. MainView4::showToys makes one of each pair opaque and the other clear, so move
// both when moving either. kChalkArea is hidden from the start but still matters, because its box
// is where chalk can be drawn.
enum Object {
    kBoard = 0,
    kCabinet = 1,
    kCeilingLight = 5,
    kToyPond = 11,
    kLamp = 14,
    kSpareLamp = 15,
    kCeilingGlow = 17,
    kTower = 20,
    kRobot = 21,
    kTidyToyBox = 28,
    kStrewnToyBox = 29,
    kChalkArea = 31,
    kDuster = 32,
};

// Indexes globals.DirectViewOpen; true shows the strewn toy box, false the tidy one.
constexpr int kToysChore = 5;
// These index globals.ViwCanOpen as well as marking the requests below. When set, the first shows
// the robot in place of the tower, and the second changes the toy pond's picture. Slots 1 to 3
// belong to the living room and the bathroom.
constexpr int kBlocksSlot = 5, kFishingSlot = 6;
// Used in the offer, in the decoration and in tapLamp, which asks whether this item is bought to
// know which pair of lamp pictures to switch.
constexpr int kLampItem = 2;

// The first seven bands and the last one meet edge to edge across the room, so keep neighbouring x
// limits equal. From 500 to 700 the value is 165 although the zone starts at 290, which keeps her
// in front of the toy pond at 227. The last band also gives an x, 1915, just left of its own edge
// at 1920. The door's way in passes {1880, 335} and ends on entrySpot.
inline const RoomLayout kLayout{
    .number = 4,
    .room_bg = {{"MainView4_Background.png", {1024, 384}}},
    .objects =
        {
            {kBoard, "MainView4_Board.png", {1816, 476}},
            {kCabinet, "MainView4_Cabat.png", {334, 498}},
            {2, "MainView4_Car.png", {591, 315}},
            {3, "MainView4_Carpet.png", {1030, 180}},
            {4, "MainView4_CarShadow.png", kParked},
            {kCeilingLight, "MainView4_Celling-light.png", {1073, 701}},
            {6, "MainView4_Clock.png", {493, 663}},
            {7, "MainView4_Windo1.png", {653, 655}},
            {8, "MainView4_Windo2.png", {1456, 656}},
            {9, "MainView4_Curtain.png", {653, 654}},
            {10, "MainView4_Curtain2.png", {1452, 652}},
            {kToyPond, "MainView4_Fish.png", {552, 227}},
            {12, "MainView4_Frame.png", {1620, 659}},
            {13, "MainView4_JAdu.png", {851, 514}},
            {kLamp, "MainView4_Lamp1.png", {1560, 448}},
            {kSpareLamp, "MainView4_Lamp2.png", {1559, 450}},
            {16, "MainView4_light1.png", {1964, 677}},
            {kCeilingGlow, "MainView4_light2.png", {1072, 701}},
            {18, "MainView4_Object1.png", {503, 385}},
            {19, "MainView4_ObjectShadow.png", kParked},
            {kTower, "mainView4_puzzle1.png", {1387, 345}},
            {kRobot, "MainView4_Robot2.png", {1388, 354}},
            {22, "MainView4_Spider.png", {412, 649}},
            {23, "MainView4_Stairs1.png", {1882, 173}},
            {24, "MainView4_Stairs2.png", {1884, 173}, 6},
            {25, "MainView4_Sofa.png", {1735, 106}, 6},
            {26, "MainView4_Stull.png", {729, 410}},
            {27, "MainView4_Table.png", {125, 389}},
            {kTidyToyBox, "MainView4_Toybox1.png", {267, 180}},
            {kStrewnToyBox, "MainView4_Toybox2.png", {272, 182}},
            {30, "MainView4_Black-Bg.png", {1024, 384}},
            {kChalkArea, "MainView4_Board_White.png", {1816, 511}},
            {kDuster, "Mainview4_Duster.png", {1862, 414}},
        },
    .scrollX = -1024,
    .scrollMin = -1024,
    .cameraBound = 1536,
    .entrySpot = {1595, 380},
    .heroineScale = -0.39f,
    .walk =
        {
            .noGo = {{.x = above(1970)}},
            .bands =
                {
                    {{below(500), above(170)}, {}, 165},
                    {{between(500, 700), above(290)}, {}, 165},
                    {{between(700, 885), above(465)}, {}, 460},
                    {{between(885, 1220), above(590)}, {}, 585},
                    {{between(1220, 1530), above(412)}, {}, 407},
                    {{between(1530, 1730), above(477)}, {}, 472},
                    {{between(1730, 1920), above(452)}, {}, 447},
                    {{between(1622, 1933), below(341)}, {}, 345},
                    {{above(1920), above(452)}, 1915, 447},
                },
            .rulesSetGait = true,
        },
    .doors = {{
        .leadsTo = 2,
        .shownIn = {above(1800), below(350)},
        .arrow = {{1890, 235}, -50, {25, -25}},
        .glow = Backdrop{"View4_White_Shadow.png", {1936, 101}},
        .out = {.legs = {{2, {2300, -100}}}},
        .in = {.from = Vec2{2200, -100}, .legs = {{2, {1880, 335}}, {1, {1595, 380}}}},
    }},
    .requests =
        {
            {.game = kCardGame, .slot = 4, .spot = {1645, 300}, .bubble = {1710, 600}, .zone = {.y = above(390)}},
            {.game = kBlocksGame,
             .slot = kBlocksSlot,
             .spot = {1330, 300},
             .bubble = {1390, 600},
             .zone = {.y = above(390)}},
            {.game = kFishingGame,
             .slot = kFishingSlot,
             .spot = {659, 200},
             .bubble = {710, 500},
             .zone = {.y = below(355)}},
        },
    .chores = {{kToysChore, {.x = between(115, 480)}, {250, 302}}},
    .offers =
        {
            {.items = {1, 3}, .object = kBoard, .fromMiddle = true, .zone = {.y = above(420)}, .button = {1810, 665}},
            {.items = {1, kLampItem}, .object = kLamp, .zone = {.y = above(450)}, .button = {1550, 610}},
        },
    .decorations =
        {
            {1, kCabinet, "MainView4_Cabat_new.png"},
            {kLampItem, kLamp, "MainView4_Lemp_new.png"},
            {3, kBoard, "MainView4_Board_new.png"},
        },
};

}  // namespace pomvale::playroom

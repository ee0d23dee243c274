/*
 * Lays out the bathroom as data for the RoomHub base of MainView3: pictures, walking limits, the
 * single door back to room 2, one request, one chore and the decorations. Its code switches
 * kShower and kLantern by tap and shows kCleanWater by the state of kPipesChore.
 */
#pragma once

#include "rooms/hub/room_layout.h"

namespace pomvale::bathroom {

// Numbers fill the gap in objectFiles, so kLantern loads MainView3_Object7.png, the file its
// switch starts from. kCleanWater shares its position with object 1, the back of the tub.
enum Object { kDuck = 3, kWashstand = 5, kTowelRack = 6, kLantern = 7, kShower = 8, kMat = 15, kCleanWater = 17 };

// Indexes globals.DirectViewOpen, shared with the other rooms' chores.
constexpr int kPipesChore = 4;

// The door's way in ends on entrySpot, at x 1294, outside the zone from 1385 that shows the door.
// alwaysTakenIn starts further right, at 1495. The way out ends where the way in begins, at {1700,
// 350}, so shift both together.
inline const RoomLayout kLayout{
    .number = 3,
    .room_bg = {{"MainView_Bg1.png", {675, 384}}, {"MainView3_Bg.png", {675, 384}}},
    .objectFiles = "MainView3_Object{}.png",
    .objects =
        {
            {1, {388, 308}},  // back of the tub
            {2, {483, 471}},  // tap
            {kDuck, {581, 450}},
            {4, {875, 414}},  // toilet
            {kWashstand, {1179, 492}},
            {kTowelRack, {1337, 376}},
            {kLantern, {1561, 601}, 6},
            {kShower, {342, 628}},
            {9, {1661, 46}, 6},    // pot
            {10, {1669, 183}, 6},  // its plant
            {11, {387, 312}, 1},   // front of the tub
            {12, {176, 400}, 1},   // curtain
            {13, {208, 697}, 1},   // its rail
            {kMat, {1406, 189}},
            {16, {1601, 345}, 5},  // near side of the doorway
            {kCleanWater, {388, 308}, 1},
        },
    .scrollX = -670,
    .scrollMin = -670,
    .cameraBound = 1180,
    .entrySpot = {1294, 336},
    .heroineScale = -0.43f,
    .walk =
        {
            .noGo = {{between(1250, 1515), above(390)}, {above(1485), below(335)}, {below(670), above(195)}},
            .bands = {{{.y = above(421)}, {}, 420}},
        },
    .doors = {{
        .leadsTo = 2,
        .shownIn = {.x = above(1385)},
        .arrow = {{1480, 400}, -90, {25, 0}},
        .alwaysTakenIn = Zone{.x = above(1495)},
        .glow = Backdrop{"View3_White_Shadow.png", {1532, 339}},
        .out = {.legs = {{2, {1700, 350}}}},
        .in = {.from = Vec2{1700, 350}, .legs = {{2, {1294, 336}}}},
    }},
    .requests =
        {{.game = kToiletGame, .slot = 3, .spot = {976, 275}, .bubble = {1020, 600}, .zone = {.y = above(390)}}},
    .chores = {{kPipesChore, {.x = below(750)}, {415, 350}}},
    .offers = {{.items = {1, 2, 3}, .object = kWashstand, .zone = {.y = above(370)}, .button = {1185, 613}}},
    .decorations =
        {
            {1, kMat, "MainView3_Object15_new.png"},
            {2, kTowelRack},
            {3, kWashstand, "MainView3_Object5_new.png"},
        },
};

}  // namespace pomvale::bathroom

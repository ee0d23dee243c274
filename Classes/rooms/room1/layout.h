/*
 * Describes the bedroom as data: where its pictures stand, where the heroine may walk, and how its
 * door, offers and decorations are placed. The room's constructor passes kLayout to RoomHub, while
 * the two zones at the end are read by MainView1::update to show the thought bubbles. Object
 * numbers tie the parts together, since offers, decorations and tap handlers refer to a picture by
 * its number in the objects list.
 */
#pragma once

#include "rooms/hub/room_layout.h"

namespace pomvale::bedroom {

// The number also fills the gap in objectFiles, so kLamp stands for MainView_Object3.png, the same
// file tapLamp switches. Renumbering an object changes its picture.
enum Object { kWardrobe = 1, kDresser = 2, kLamp = 3, kBed = 5, kRightCloud = 19, kLeftCloud = 20 };

// Designated fields must keep the order in which RoomLayout declares them. The last leg of the
// door's way in ends on entrySpot, so move the two together. The band's value, 455, lies just
// outside its own zone above 460; keep it outside when shifting the edge.
inline const RoomLayout kLayout{
    .number = 1,
    .room_bg = {{"MainView_Bg.png", {770, 384}}},
    .objectFiles = "MainView_Object{}.png",
    .objects =
        {
            {kWardrobe, {435, 514}},
            {kDresser, {707, 392}},
            {kLamp, {913, 448}},
            {4, {807, 172}},  // rug
            {kBed, {1190, 359}, 2},
            {6, {1077, 160}, 2},    // slippers
            {7, {1413, 169}, 2},    // toy chest
            {8, {770, 384}, 5},     // near side of the doorway
            {9, {60, 108}, 5},      // pumpkin
            {10, {770, 384}, 5},    // sparkles
            {11, {642, 480}},       // candle
            {12, {707, 467}},       // crown
            {13, {768, 485}},       // crystal ball
            {14, {209, 727}},       // bunting
            {15, {1072, 643}},      // window
            {16, {1077, 645}},      // curtains
            {17, {1166, 721}},      // hanging star
            {18, {1072, 643}, -2},  // sky
            {kRightCloud, {1223, 643}, -1},
            {kLeftCloud, {928, 642}, -1},
        },
    .bats = {{{643, 614}, {1318, 687}, 4, 2}, {{1318, 687}, {643, 614}, 4, 3}},
    .panelZ = 100,
    .scrollX = 0,
    .scrollMin = -516,
    .cameraBound = 985,
    .entrySpot = {447, 364},
    .heroineScale = -0.41f,
    .walk =
        {
            .noGo = {{above(985), above(300)},
                     {above(1300), above(200)},
                     {above(900), between(290, 400)},
                     {below(215), below(335)}},
            .noGoOnScreen = {{below(320), above(430)}},
            .bands = {{{.y = above(460)}, {}, 455}},
        },
    .doors = {{
        .leadsTo = 2,
        .shownIn = {below(400), above(160)},
        .arrow = {{233, 360}, 90, {-25, 0}},
        .takenAtArrowTip = true,
        .glow = Backdrop{"View1_White_Shadow.png", {230, 419}},
        .out = {.legs = {{2, {-56, 350}}}},
        .in = {.from = Vec2{0, 364}, .legs = {{2, {447, 364}}}, .turned = true},
    }},
    .offers =
        {
            {.items = {1}, .object = kWardrobe, .zone = {.y = above(400)}, .button = {450, 650}},
            {.items = {2}, .object = kDresser, .zone = {.y = above(400)}, .button = {715, 560}},
            {.items = {3}, .zone = {above(1135), above(234)}, .button = {1264, 600}},
        },
    .decorations =
        {
            {1, kWardrobe, "MainView_Object1_new.png"},
            {2, kDresser, "MainView_Object2_new.png"},
            {3, kBed, "MainView_Object5_new.png"},
        },
};

// entrySpot {447, 364} lies inside, so the dress-up bubble shows as soon as she stands there.
constexpr Zone kDressUpZone{between(300, 450), below(650)};
// Begins far to the right of the dress-up zone, which ends at 450, so the two bubbles are never
// wanted at once.
constexpr Zone kNewDayZone{above(943), above(330)};

}  // namespace pomvale::bedroom

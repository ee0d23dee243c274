#pragma once

#include <array>

#include "engine/geometry.h"

namespace pomvale::tank_layout {

using engine::Vec2;

constexpr Vec2 kTank{476, 276};
constexpr Vec2 kFloor{473, 151};
/// The middle of the area in which food is poured and the guide hand points. Fish take its x for the tank's midline.
constexpr Vec2 kMarker{423, 424};
constexpr Vec2 kHandAway{1108, 416};

struct ToolSpot {
    const char* picture;
    Vec2 home;
    Vec2 anchor;
    float slide;  ///< How far to the right of its home it waits, out of sight.

    constexpr Vec2 away() const { return home + Vec2{slide, 0}; }
};

constexpr ToolSpot kBrush{"AquariumClean_Brush.png", {924.29f, 492.71f}, {0.5f, 1}, 200};
constexpr ToolSpot kPipe{"AquariumClean_Pipe.png", {1022.22f, 407.91f}, {0.2f, 0.7f}, 220};
constexpr ToolSpot kCan{"AquariumClean_Fish_Food_can.png", {980.23f, 381.89f}, {1, 0}, 160};

/// The panel and what is on it wait this far to the right of their places.
constexpr Vec2 kPanelSlide{180, 0};

// Places on the open panel. The first half of each table is its first page.
constexpr std::array<Vec2, 6> kItemSlots{{{945, 553}, {943, 401}, {943, 255}, {943, 553}, {943, 401}, {943, 255}}};
constexpr std::array<Vec2, 10> kFishSlots{{
    {943.32f, 600.49f},
    {942.35f, 510.73f},
    {944.29f, 384.86f},
    {944.45f, 280.11f},
    {946.40f, 195.23f},
    {944.29f, 600.49f},
    {939.27f, 510.73f},
    {937.32f, 383.92f},
    {938.45f, 283.13f},
    {943.32f, 193.31f},
}};

/// Above the tank, one for each fish that it takes.
constexpr std::array<Vec2, 5> kFishShadows{{{196, 574}, {341, 574}, {466, 574}, {594, 574}, {719, 574}}};

/// The glass is clean when the brush has met a small square at each of these.
constexpr std::array<Vec2, 55> kCheckPoints{{
    {502.02f, 175.34f}, {110.66f, 351.05f}, {110.66f, 308.13f}, {115.65f, 259.21f}, {119.65f, 208.29f},
    {137.62f, 120.43f}, {193.53f, 80.50f},  {306.34f, 99.47f},  {232.46f, 145.39f}, {189.53f, 203.30f},
    {269.40f, 229.25f}, {217.49f, 273.18f}, {311.33f, 301.14f}, {341.28f, 350.06f}, {287.37f, 359.04f},
    {415.16f, 289.16f}, {334.29f, 271.19f}, {293.36f, 221.27f}, {378.22f, 188.32f}, {390.20f, 234.25f},
    {332.30f, 150.38f}, {429.14f, 136.41f}, {399.19f, 97.47f},  {490.04f, 114.44f}, {451.10f, 174.35f},
    {476.06f, 221.27f}, {447.11f, 269.19f}, {499.02f, 293.15f}, {520.99f, 348.06f}, {477.06f, 362.04f},
    {604.85f, 314.12f}, {567.91f, 349.06f}, {533.97f, 278.17f}, {611.84f, 235.25f}, {534.96f, 209.29f},
    {595.86f, 145.39f}, {580.89f, 118.44f}, {649.77f, 98.47f},  {701.69f, 137.41f}, {669.74f, 205.29f},
    {703.69f, 221.27f}, {633.80f, 276.18f}, {643.78f, 326.10f}, {600.86f, 357.04f}, {696.70f, 343.07f},
    {720.66f, 335.08f}, {781.56f, 344.07f}, {825.49f, 344.07f}, {749.61f, 292.15f}, {696.70f, 259.21f},
    {772.57f, 240.24f}, {731.64f, 202.30f}, {801.52f, 168.36f}, {732.64f, 157.37f}, {799.53f, 114.44f},
}};

}  // namespace pomvale::tank_layout

#pragma once

#include <array>

#include "engine/geometry.h"

namespace pomvale::cupcake_layout {

using engine::Color;
using engine::Vec2;

enum Ingredient : std::size_t { kMilk, kFlour, kSugar };

/// An ingredient's icon on the panel, and how it is poured. Times are seconds from the drop.
struct Tool {
    Vec2 home;
    Vec2 tick;   ///< On the icon.
    float lift;  ///< Above the finger.
    const char* instruction;
    Vec2 pourPoint;
    float pourAngle;
    float hiddenFor;  ///< While a picture at the bowl stands in for the icon.
    float tickAt, burstAt, inputAt;
    float fruitAt;  ///< If it is the last of the three.
};

// clang-format off
constexpr std::array kTools{
    Tool{.home = {965, 571}, .tick = {40, 60}, .lift = 80, .instruction = "Put some milk.mp3",
         .pourPoint = {627, 407}, .pourAngle = 323.56f, .hiddenFor = 3.2f,
         .tickAt = 5.3f, .burstAt = 3.5f, .inputAt = 4.2f, .fruitAt = 4.5f},
    Tool{.home = {961, 383}, .tick = {58, 50}, .lift = 80, .instruction = "Add the floor.mp3",
         .pourPoint = {638, 409}, .pourAngle = 300.71f, .hiddenFor = 1.5f,
         .tickAt = 3.2f, .burstAt = 2.5f, .inputAt = 3.2f, .fruitAt = 3.5f},
    Tool{.home = {966, 207}, .tick = {40, 50}, .lift = 50, .instruction = "Now add sugar.mp3",
         .pourPoint = {660, 394}, .pourAngle = 309.21f, .hiddenFor = 1,
         .tickAt = 2.7f, .burstAt = 2, .inputAt = 2.7f, .fruitAt = 3},
};
// clang-format on

struct Fruit {
    Vec2 home;
    Color color;  ///< Of the frosting that it makes.
};

constexpr std::array kFruits{
    Fruit{{970, 620}, {255, 0, 0}},   Fruit{{970, 546}, {255, 255, 51}}, Fruit{{970, 482}, {255, 0, 0}},
    Fruit{{970, 412}, {255, 0, 0}},   Fruit{{970, 337}, {255, 215, 0}},  Fruit{{970, 260}, {255, 51, 51}},
    Fruit{{970, 189}, {127, 255, 0}}, Fruit{{970, 116}, {255, 20, 147}},
};

constexpr std::array<Vec2, 5> kGarnishHomes{{{964, 590}, {964, 489}, {964, 389}, {964, 288}, {964, 188}}};

struct Cup {
    Vec2 cup, cream, garnish;
    Vec2 cone, flow;  ///< Where these stand to frost it.
};

constexpr std::array kCups{
    Cup{.cup = {224, 275}, .cream = {227, 275}, .garnish = {225, 382}, .cone = {214, 639}, .flow = {224, 443}},
    Cup{.cup = {451, 275}, .cream = {449, 275}, .garnish = {451, 382}, .cone = {440, 639}, .flow = {450, 443}},
    Cup{.cup = {673, 275}, .cream = {673, 275}, .garnish = {677, 382}, .cone = {663, 639}, .flow = {673, 443}},
};

constexpr Vec2 kBowl{544, 284};
constexpr Vec2 kBowlRing{535, 397};
constexpr Vec2 kSwitchHint{370, 168};
constexpr Vec2 kConeAway{1222, 276};
constexpr Vec2 kPanelAway{400, 0};

}  // namespace pomvale::cupcake_layout

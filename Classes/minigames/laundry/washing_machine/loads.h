#pragma once

#include <array>

#include "core/prelude.h"

namespace pomvale::washing_machine {

constexpr std::size_t kClothesInLoad = 5;
constexpr std::size_t kPlacesOnRope = 2;

/// Where a cloth ends up, in the left and in the right place on the rope.
using HangingPlaces = std::array<Vec2, kPlacesOnRope>;

/// All that differs between the white load and the coloured one. Pictures with {} are numbered from 1.
struct LoadKind {
    struct {
        const char *dirty, *washed, *hanging;
    } pictures;

    struct {
        const char* picture;
        Vec2 position, zone, arrow;
        std::array<Vec2, kClothesInLoad> places;
    } basket;

    /// A load is moved by its layer, which is at the origin while the load is in its basket.
    struct {
        float grip;  ///< The x in the layer that is kept under the finger.
        Vec2 inDrum;
        float scaleInDrum, scaleSeconds;
        Vec2 dripFromFinger, dripInDrum;
    } carry;

    struct {
        const char *picture, *cap, *stream, *level;
        Vec2 start, home, shadow;
        float soundAfter, pouredAfter;
    } detergent;

    struct {
        float startY, seconds;
        std::array<HangingPlaces, kClothesInLoad> places;
    } hanging;

    struct {
        const char *wash, *putIn, *dry;
    } voices;
};

constexpr LoadKind kWhiteLoad{
    .pictures = {"Whit_Dirt_cloth_{}.png", "Whit_without_dirt_cloth_{}.png", "PerfectWhitCloth_{}.png"},
    .basket = {.picture = "WhitClothBasket_{}.png",
               .position = {145, 54},
               .zone = {163, 129},
               .arrow = {172, 206},
               .places = {{{172, 75}, {158, 91}, {149, 65}, {195, 83}, {170, 47}}}},
    .carry = {.grip = 150,
              .inDrum = {300, 300},
              .scaleInDrum = 0.8f,
              .scaleSeconds = 0.5f,
              .dripFromFinger = {0, 50},
              .dripInDrum = {529, 420}},
    .detergent = {.picture = "Whit_clothBottol.png",
                  .cap = "Whit_clothBottolDhakan.png",
                  .stream = "PowderWater_anim_{}.png",
                  .level = "WhitWater_anim_2.png",
                  .start = {778, 386},
                  .home = {778, 379},
                  .shadow = {832, 390},
                  .soundAfter = 1,
                  .pouredAfter = 5},
    .hanging = {.startY = 513,
                .seconds = 0.3f,
                .places = {HangingPlaces{{{236, 573}, {790, 573}}}, HangingPlaces{{{236, 620}, {790, 615}}},
                           HangingPlaces{{{236, 525}, {790, 525}}}, HangingPlaces{{{250, 600}, {800, 600}}},
                           HangingPlaces{{{236, 630}, {790, 630}}}}},
    .voices = {"So let's wash the white cloth.mp3", "Put the white clothes inside the machine.mp3",
               "Let's dry white clothes.mp3"},
};

constexpr HangingPlaces kColoredOnRope{{{234, 507}, {788, 507}}};

constexpr LoadKind kColoredLoad{
    .pictures = {"Color_Dirt_cloth_{}.png", "Color_without_dirt_cloth_{}.png", "PerfectColorCloth_{}.png"},
    .basket = {.picture = "ColorClothBasket_{}.png",
               .position = {576, 54},
               .zone = {556, 133},
               .arrow = {560, 206},
               .places = {{{583, 47}, {552, 44}, {577, 68}, {601, 67}, {570, 64}}}},
    .carry = {.grip = 550,
              .inDrum = {-50, 350},
              .scaleInDrum = 1,
              .scaleSeconds = 1,
              .dripFromFinger = {0, 0},
              .dripInDrum = {529, 413}},
    .detergent = {.picture = "ColorBottol_Open.png",
                  .cap = "ColorBottol_close.png",
                  .stream = "ColorWater_anim_{}.png",
                  .level = "ColorBox.png",
                  .start = {884, 386},
                  .home = {884, 386},
                  .shadow = {899, 390},
                  .soundAfter = 1.5f,
                  .pouredAfter = 5.2f},
    .hanging = {.startY = 413,
                .seconds = 0.5f,
                .places = {kColoredOnRope, kColoredOnRope, kColoredOnRope, kColoredOnRope, kColoredOnRope}},
    .voices = {"So let's wash the colored cloths.mp3", "Put colored clothes into the machine.mp3",
               "Let's dry colored clothes.mp3"},
};

/// The name of the picture for `index`, which counts from 0.
inline std::string nthPicture(const char* pattern, std::size_t index) {
    return fmt::format(fmt::runtime(pattern), index + 1);
}

/// One load's nodes, and how far it has come.
struct Load {
    const LoadKind& kind;
    std::size_t sorted = 0;
    bool waitsInDrum = false;  ///< It is washed, and the door is open.

    Layer* layer{};
    std::array<Sprite*, kClothesInLoad> clothes{}, hangingClothes{};
    std::array<Sprite*, 2> basket{};  ///< The back and the front.
    Sprite *basketZone{}, *arrow{};
    Sprite *bottle{}, *cap{}, *bottleShadow{}, *stream{}, *level{};

    bool isSorted() const { return sorted == kClothesInLoad; }
};

}  // namespace pomvale::washing_machine

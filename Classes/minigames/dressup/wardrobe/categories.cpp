/*
 * Holds the wardrobe's contents as one constant table, read through category(). A category ties
 * its items to the global that stores the chosen one, and also carries its prompt, sounds and
 * positions. The dressing code uses the slot names to show and hide items on the girl's skeleton.
 */
#include "minigames/dressup/wardrobe/categories.h"

namespace pomvale::wardrobe {
namespace {

// The order is part of the data. Categories follow CategoryNumber, and an item's place gives the
// number that is stored as worn and that names its thumbnail: the first dress is item 1, though
// its slot is Dressup/D_2. All slots of an item are shown and hidden together. The hair band has
// to stay ninth, beyond the eight on offer, and the wings must stay at 4 and up among the clip
// art, since that is how they get their second sparkle.
const std::array kCategories{
    Category{
        .pictureName = "Cap",
        .chosen = &Globals::Selected_Cap,
        .buttonY = 505,
        .prompt = {"Choose your favorite hair accesories.mp3", 2.65f},
        .sparkleSound = "Sparkle 1.mp3",
        .sparkle = {502, 571},
        .tick = {0, -15},
        .items = {{{"Cap_1"}},
                  {{"Cap_2"}},
                  {{"Cap_3"}},
                  {{"Cap_4"}},
                  {{"Cap_5"}},
                  {{"Cap_6"}},
                  {{"Cap_7"}},
                  {{"Cap_8"}},
                  {{"hair_band"}}},
    },
    Category{
        .pictureName = "Glass",
        .chosen = &Globals::Selected_Glass,
        .buttonY = 393,
        .prompt = {"Pick a eye mask.mp3", 2.0f},
        .sparkleSound = "Sparkle 2.mp3",
        .sparkle = {510, 484},
        .tick = {0, -15},
        .items = {{{"Goggle_1"}},
                  {{"Goggle_2"}},
                  {{"Goggle_3"}},
                  {{"Goggle_4"}},
                  {{"Goggle_5"}},
                  {{"Goggle_6"}},
                  {.slots = {"Goggle_7"}, .sparkle = Vec2{510, 420}},
                  {{"Goggle_8"}}},
    },
    Category{
        .pictureName = "Dress",
        .chosen = &Globals::Selected_Cloth,
        .buttonY = 278,
        .prompt = {"Select the dress.mp3", 1.46f},
        .sparkleSound = "Sparkle 3.mp3",
        .sparkle = {509, 347},
        .tick = {0, 5},
        .items = {{{"Dressup/D_2", "Dressup/Left_d_2", "Dressup/Right_d_2"}},
                  {{"Dressup/D_3", "Dressup/Left_d_3", "Dressup/Right_d_3"}},
                  {{"Dressup/D_4"}},
                  {{"Dressup/D_5"}},
                  {{"Dressup/D_6", "Dressup/Left_d_6", "Dressup/Right_d_6"}},
                  {{"Dressup/D_7"}},
                  {{"Dressup/D_8", "Dressup/Left_d_8", "Dressup/Right_d_8"}},
                  {{"Dressup/D_9"}}},
    },
    Category{
        .pictureName = "ClipArt",
        .chosen = &Globals::Selected_ClipArt,
        .buttonY = 164,
        .prompt = {"Select a beautiful accesories.mp3", 2.8f},
        .sparkleSound = "Sparkle 4.mp3",
        .sparkle = {390, 402},
        .tick = {0, -15},
        .items = {{.slots = {"wand"}, .sparkle = Vec2{562, 301}, .tick = Vec2{0, -5}, .isHeld = true},
                  {.slots = {"ballons"}, .sparkle = Vec2{631, 432}, .tick = Vec2{-10, 0}, .isHeld = true},
                  {.slots = {"Tail_1"}, .sparkle = Vec2{577, 408}, .tick = Vec2{0, -5}},
                  {{"Wing_4"}},
                  {{"Wing_3"}},
                  {{"Wing_2"}},
                  {{"Wing_1"}},
                  {{"Wing_5"}}},
    },
};

}  // namespace

// Numbers count from 1, so 1 gives the caps at index 0. For kNoCategory, or a number above 4, at()
// throws std::out_of_range.
const Category& category(int number) { return kCategories.at(number - 1); }

}  // namespace pomvale::wardrobe

#pragma once

#include "core/globals.h"
#include "core/prelude.h"

/// What the wardrobe holds. Categories and items count from 1, and 0 is none.
namespace pomvale::wardrobe {

enum CategoryNumber : int { kNoCategory = 0, kCaps = 1, kGlasses = 2, kDresses = 3, kClipArt = 4 };
inline constexpr std::array kCategoryNumbers{kCaps, kGlasses, kDresses, kClipArt};

/// The wardrobe and the dice offer this many of each category. The ninth cap, a hair band, comes only from the store.
constexpr int kItemsOnOffer = 8;

/// The girl's own dress, worn when no other is.
constexpr const char* kPlainDressSlot = "Dress_2";
/// The open fingers of her right hand.
constexpr const char* kFingersSlot = "R_Hand_3";

struct Voice {
    const char* file;
    float seconds;
};

struct Item {
    std::vector<std::string_view> slots;  ///< Of the girl's skeleton.
    std::optional<Vec2> sparkle{};        ///< Where it differs from the category's.
    std::optional<Vec2> tick{};           ///< Likewise.
    bool isHeld = false;                  ///< It takes the place of her open fingers.
};

struct Category {
    const char* pictureName;
    int Globals::*chosen;
    float buttonY;
    Voice prompt;
    const char* sparkleSound;
    Vec2 sparkle;  ///< On the stage.
    Vec2 tick;     ///< From a point near the right end of the thumbnail's lower edge.
    std::vector<Item> items;

    int& worn() const { return globals.*chosen; }
    const Item& item(int number) const { return items.at(number - 1); }
    std::string thumbnail(int number) const { return fmt::format("Dressup_Panel_{}{}.png", pictureName, number); }
};

const Category& category(int number);

}  // namespace pomvale::wardrobe

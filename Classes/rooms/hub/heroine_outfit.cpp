/*
 * Dresses the heroine's skeleton by making slots transparent or opaque. HideSlots clears the
 * optional pieces and MaintainDressup then shows those chosen in the globals, so the two belong in
 * that order. Item numbers start at 1 and the lists at 0.
 */
#include "rooms/hub/heroine_outfit.h"

#include "core/globals.h"

namespace pomvale {
namespace {

constexpr int kItemCount = 8;

// The slots of each item, from 1.
const std::array<std::vector<std::string_view>, kItemCount> kDresses{{
    {"D_2", "L_d_2", "R_d_2"},
    {"D_3", "L_d_3", "R_d_3"},
    {"04"},
    {"05"},
    {"D_6", "L_d_6", "R_d_6"},
    {"07"},
    {"D_8", "Left_d_8", "Right_d_8"},
    {"D_9"},
}};
constexpr std::array kExtras{"wand", "Ballons", "Tail_1", "Wing_4", "Wing_3", "Wing_2", "Wing_1", "Wing_8"};

std::string cap(int item) { return fmt::format("Cap_{}", item); }
std::string glasses(int item) { return fmt::format("Goggle_{}", item); }
bool isItem(int number) { return number >= 1 && number <= kItemCount; }

// `item` must be 1 to 8, as it indexes kDresses unchecked.
void setDressAlpha(SkeletonNode& heroine, int item, float alpha) {
    for (const std::string_view slot : kDresses[item - 1]) heroine.setSlotAlpha(slot, alpha);
}

}  // namespace

void HideSlots(SkeletonNode& heroine) {
    for (int item = 1; item <= kItemCount; ++item) {
        heroine.setSlotAlpha(cap(item), 0);
        heroine.setSlotAlpha(glasses(item), 0);
        setDressAlpha(heroine, item, 0);
        heroine.setSlotAlpha(kExtras[item - 1], 0);
    }
    heroine.setSlotAlpha("bow", 0);
    heroine.setSlotAlpha("R_up_hand_2", 0);
}

void MaintainDressup(SkeletonNode& heroine) {
    if (globals.Selected_Cap > 0) heroine.setSlotAlpha(cap(globals.Selected_Cap), 1);
    if (globals.Selected_Glass > 0) heroine.setSlotAlpha(glasses(globals.Selected_Glass), 1);
    // A dress replaces D_1, which HideSlots leaves alone: choice 3 hides D_1 and shows "04". With
    // 0, D_1 stays as it is.
    if (isItem(globals.Selected_Cloth)) {
        heroine.setSlotAlpha("D_1", 0);
        setDressAlpha(heroine, globals.Selected_Cloth, 1);
    }
    // Number 1 is the wand and 8 is Wing_8.
    if (isItem(globals.Selected_ClipArt)) heroine.setSlotAlpha(kExtras[globals.Selected_ClipArt - 1], 1);
}

}  // namespace pomvale

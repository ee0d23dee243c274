// Putting items on the girl and taking them off. Each has slots of its own, which are shown or hidden by their alpha.

#include <algorithm>
#include <utility>

#include "core/outfit.h"
#include "minigames/dressup/wardrobe/dressup_view.h"

namespace pomvale {

using namespace wardrobe;

namespace {

constexpr int kFirstWings = 4;
/// Wings sparkle on both sides.
constexpr Vec2 kRightWing{624, 409};

void setAlpha(SkeletonNode& girl, const Item& item, float alpha) {
    for (const std::string_view slot : item.slots) girl.setSlotAlpha(slot, alpha);
}

}  // namespace

void Dressup_View::HideSlots(int number) {
    if (number == kDresses) girlSkeleton->setSlotAlpha(kPlainDressSlot, 0);
    for (const Item& item : category(number).items) setAlpha(*girlSkeleton, item, 0);
}

void Dressup_View::Hide_Slots() {
    for (const int number : kCategoryNumbers) HideSlots(number);
}

/// Shows an item that has just been chosen.
void Dressup_View::ShowSlots(int number) {
    const Category& contents = category(number);
    if (number == kClipArt) girlSkeleton->setSlotAlpha(kFingersSlot, contents.item(contents.worn()).isHeld ? 0 : 1);
    showWornItem(number);
}

void Dressup_View::Maintain_Dress() {
    for (const int number : kCategoryNumbers) showWornItem(number);
}

/// On the girl, and by its tick in the wardrobe.
void Dressup_View::showWornItem(int number) {
    const int worn = category(number).worn();
    for (const Place& place : shelf(number).places) place.tick->setVisible(place.thumbnail->tag() == worn);
    if (worn != 0) setAlpha(*girlSkeleton, category(number).item(worn), 1);
    else if (number == kDresses) girlSkeleton->setSlotAlpha(kPlainDressSlot, 1);
}

/// Puts an item of the open category on, or takes it off if she wears it.
void Dressup_View::chooseItem(int item) {
    int& worn = category(selectedCategory).worn();
    if (item == worn) return takeOff();
    draggedThumb->hide();
    shelf(selectedCategory).isUsed = true;
    worn = item;
    storeOutfit();
    Slot_Change();
}

void Dressup_View::takeOff() {
    particle_EventComplete->hide();
    particle_EventComplete->stop();
    category(selectedCategory).worn() = 0;
    storeOutfit();
    HideSlots(selectedCategory);
    showWornItem(selectedCategory);
}

void Dressup_View::Slot_Change() {
    HideSlots(selectedCategory);
    ShowSlots(selectedCategory);
    sparkleOnNewItem();
    rejoice();
    if (std::ranges::all_of(shelves, &Shelf::isUsed) && !std::exchange(hasCelebrated, true)) {
        scheduleOnce(&Dressup_View::Done_Action, 2);
    }
}

void Dressup_View::sparkleOnNewItem() {
    const Category& contents = category(selectedCategory);
    particle_EventComplete->setPosition(contents.item(contents.worn()).sparkle.value_or(contents.sparkle));
    playEffect(contents.sparkleSound);
    if (selectedCategory == kClipArt && contents.worn() >= kFirstWings) {
        particleLayer->ResetParticle(false, kRightWing, 0);
    }
    particle_EventComplete->show();
    particle_EventComplete->restart();
}

void Dressup_View::drawRandomOutfit() {
    Hide_Slots();
    for (const int number : kCategoryNumbers) {
        category(number).worn() = randomBelow(kItemsOnOffer) + 1;
        ShowSlots(number);
    }
    storeOutfit();
    particleLayer->ResetParticle(false, {504, 382}, 0.3f);
    rejoice();
}

void Dressup_View::Done_Action() { particleLayer->ResetParticle(true, {384, 512}, 1); }

}  // namespace pomvale

/*
 * Lets the child drag the items from the panel into the tank and about in it. An item's z doubles
 * as its state: below kGlassZ it counts as placed. grabItem reads this to choose the kind of drag,
 * releaseItem changes it, and the step ends when it holds for every item.
 */
#include <algorithm>

#include "minigames/water/fish_tank/aquarium_clean_view.h"

namespace pomvale {

using namespace tank_layout;

void AquariumCleanView::bringItems() {
    openPanel();
    for (std::size_t i = 0; i < itemSprite.size(); ++i) {
        for (Sprite* copy : {itemSprite[i], itemGhost[i]}) copy->run(moveBy(0.5f, -kPanelSlide));
    }
}

void AquariumCleanView::grabItem() {
    for (std::size_t i = 0; i < itemSprite.size(); ++i) {
        Sprite* item = itemSprite[i];
        if (!take(item, isPlaced(item) ? Held::PlacedItem : Held::PanelItem)) continue;
        selectedObject = i;
        if (isPlaced(item)) item->setPosition(touchPoint + Vec2{0, 40});
        else liftFromPanel(item);
        // Where items overlap, one touch takes just the first.
        return;
    }
}

/// An item that lies in the tank can be moved about in it.
void AquariumCleanView::dragPlacedItem() {
    Vec2 place = touchPoint + Vec2{0, 50};
    // The limits test the finger, not the item, so a finger at x 140 puts the item at 180.
    if (touchPoint.x < 150) place.x = 180;
    if (touchPoint.x > 800) place.x = 800;
    if (touchPoint.y < 100) place.y = 130;
    if (touchPoint.y > 303) place.y = 303;
    itemSprite[selectedObject]->setPosition(place);
}

void AquariumCleanView::releaseItem() {
    Sprite* item = itemSprite[selectedObject];
    if (isInTankBelow(290)) return placeItem(item);
    // Also takes an item out of the tank again, as this z makes it count as not placed.
    item->setZ(kLooseZ);
    item->run(moveTo(0.5f, kItemSlots[selectedObject]));
}

void AquariumCleanView::placeItem(Sprite* item) {
    // Gives 5 to 9, behind the glass, and must be set before the check for all items below.
    item->setZ(5 + randomBelow(5));
    // A release above the tank's middle lands 70 to 90 above kFloor, a lower one 0 to 10 below it.
    const int rise = touchPoint.y > kTank.y ? 70 + randomBelow(21) : -randomBelow(11);
    item->run(jumpTo(1, {touchPoint.x, kFloor.y + float(rise)}, 10, 1));
    item->addChild(create<ParticleSetup>())->ResetParticle(false, item->size().centre(), 1);
    itemGhost[selectedObject]->show();
    playEffect("Water splash.mp3");
    if (std::ranges::all_of(itemSprite, isPlaced)) finishDecorating();
}

void AquariumCleanView::finishDecorating() {
    finishStep("That's Great.mp3", 2);
    itemPanel->run(moveBy(0.5f, kPanelSlide));
    // The items themselves stay in the tank, so only their ghosts leave with the panel.
    for (Sprite* ghost : itemGhost) ghost->run(moveBy(0.5f, kPanelSlide));
}

}  // namespace pomvale

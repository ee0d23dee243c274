/*
 * Builds a room from its layout and runs it frame by frame. The constructor sets the globals for
 * this room, adds the panel and the scrolled layer, fills that layer and only then turns on input
 * and scrolling. On a frame, update() lets the visitor and the hints look at the heroine, and then
 * leads her towards `layerPoint`, which the touch handlers set. Update_Item() shows and stores a
 * purchase.
 */
#include "rooms/hub/room_hub.h"

#include "core/host_bridge.h"
#include "core/store_keys.h"
#include "home/level_overlay.h"
#include "home/star_exchange.h"

namespace pomvale {

RoomHub::RoomHub(const RoomLayout& layout) : layout(layout) {
    hidePromotion();
    reportScreen(fmt::format("MainView{}", layout.number));
    // Counts from 0, so that room 3 gives 2.
    globals.CountLayer = layout.number - 1;
    globals.WhichPhaseLayeropn = globals.Current_View = layout.number;
    globals.whichLevel = kInRoom;
    // Whatever covered the last scene has gone with it.
    globals.IsItemOpen = globals.isCommonPopup = globals.IsHintPopUp = false;
    globals.isLeveOpen = globals.isNewDayOPen = false;

    setting_panel = addChild(create<SettingPanel>(), layout.panelZ);
    scroll_layer = addChild(create<Layer>());
    scroll_layer->setX(layout.scrollX);
    Create_PlayArea();
    enter();

    enableBackKeyAfter(2);
    listenForTouches();
    enableInput();
    schedule(&RoomHub::Scroll_layer);
}

void RoomHub::Create_PlayArea() {
    // Must come before the offers, which look their objects up in `room_object`; at() throws for a
    // number that isn't there.
    room_object = buildScenery(scroll_layer, layout);
    char_dummy = scroll_layer->addChild(create<Heroine>(layout.heroineScale), 4);
    visitor_char = Visitor::seat(scroll_layer, layout);
    for (const Offer& offer : layout.offers) {
        const Node* near = offer.object ? object(*offer.object) : nullptr;
        hint_pink.push_back(scroll_layer->addChild(create<OfferHint>(offer, layout.number, near), offer.z));
    }
    for (const Chore& chore : layout.chores) {
        hint_view.push_back(scroll_layer->addChild(create<ChoreHint>(chore), 1000));
    }
    for (const Door& door : layout.doors) {
        hint_door.push_back(scroll_layer->addChild(create<DoorHint>(door, scroll_layer), 1000));
    }
}

void RoomHub::update(float) {
    // Goes before the offers, since it sets whether the bubble is shown, and they give way to it
    // within the same frame.
    if (visitor_char) visitor_char->watch(*char_dummy);
    for (OfferHint* hint : hint_pink) hint->watch(*char_dummy, visitor_char ? visitor_char->shownBubble() : nullptr);
    for (ChoreHint* hint : hint_view) hint->watch(*char_dummy);
    for (DoorHint* hint : hint_door) hint->watch(*char_dummy);
    if (!char_dummy->isLed()) return;
    if (const auto stride = char_dummy->follow(layerPoint, layout.walk)) onStride(*stride);
}

void RoomHub::Scroll_layer() {
    const float x = char_dummy->x();
    // With the window's centre at 500 and the heroine at 700, the layer goes to -200, which brings
    // her to 500 on screen. Outside the bounds the view stays where it is.
    if (between(kWindowCentre.x, layout.cameraBound).contains(x)) scroll_layer->setX(kWindowCentre.x - x);
}

void RoomHub::Open_UpdatePopup() {
    for (OfferHint* hint : hint_pink) hint->Hide_PinkBtn();
    globals.IsItemOpen = true;
    addChild(create<ItemPurchaseClass>(), 10000)->setTag(kExchangeTag);
}

void RoomHub::Update_Item(int item) {
    if (showDecoration(room_object, layout, item)) store().set(keys::decoration(layout.number, item), true);
    // isAffordable() reads the stored balance, so without this the pink buttons would go by the
    // old one.
    store().save(keys::kStars, globals.CountStar);
    setting_panel->setStarValue();
}

/// The first press opens the level overlay, and the next goes home.
bool RoomHub::onBackKey() {
    if (globals.IsItemOpen || globals.isNewDayOPen || isLeavingRoom()) return false;
    stopAllEffects();
    if (globals.isLeveOpen) {
        logDebug("Main Veiw {} ", layout.number);
        demoClass::QELPromotion_HideMoreButton();
        openHome(kMediumRing);
    } else {
        addChild(create<ZelmoLevel>(), 1000);
        globals.isLeveOpen = true;
    }
    return true;
}

}  // namespace pomvale

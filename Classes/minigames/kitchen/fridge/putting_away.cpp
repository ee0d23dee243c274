/*
 * Stocks the fridge with gaps and lets the child fill them from the basket. stock() draws what is
 * on the shelves and, for the missing pieces, adds an entry to items, vegetables before bottles.
 * currentItem walks through that list: bringNextItem raises one piece, grabItem and releaseItem
 * carry it, and placeItem moves on to the next until finish() ends the game. The basket has to be
 * built before the shelves are stocked, since the carried pictures belong to its layer.
 */
#include <utility>

#include "minigames/kitchen/fridge/refrigerator_view.h"

namespace pomvale {
namespace {

// Picture numbers. A vegetable can stand on any of the middle shelves, but each bottle has its own place in a door.
constexpr std::array kVegetables{1, 2, 3, 4, 5, 6};
constexpr std::array kBottles{9, 10, 11, 12, 13, 14};
constexpr std::array<Vec2, 6> kShelfPlaces{{{423, 488}, {572, 488}, {421, 350}, {582, 350}, {434, 225}, {575, 225}}};
// In the order of kBottles, so bottle 11 belongs at index 11 - 9 = 2, which is {824, 527}.
constexpr std::array<Vec2, 6> kDoorPlaces{{{828, 155}, {831, 338}, {824, 527}, {199, 180}, {199, 348}, {203, 516}}};

constexpr Vec2 kInBasket{603, 89};
constexpr Vec2 kOnOffer{599, 159};

std::string stockedPicture(int number) { return fmt::format("Vegitable_Enable_{}.png", number); }
Action throb() { return pulse(0.2f, 1.1f); }

}  // namespace

void RefrigeratorView::buildBasket() {
    basketLayer = addSunkenLayer();
    createSprite(basketLayer, "ImgBasket_1.png", {576, 86});
    createSprite(basketLayer, "ImgBasket_2.png", {581, 92});
    createSprite(basketLayer, "ImgBasket_3.png", {581, 92}, 1);  // The front, which hides an item until it rises.
}

void RefrigeratorView::stockShelves() {
    // The order is random, so the first three are a random choice of what is missing.
    const auto vegetables = shuffled(kVegetables);
    const auto places = shuffled(std::array{1, 2, 3, 4, 5, 6});
    for (std::size_t i = 0; i < vegetables.size(); ++i) {
        logDebug("Uniq_Number fruit[{}]===={}", i + 1, vegetables[i]);
        logDebug("Uniq_Number fruit Positin[{}]===={}", i + 1, places[i]);
        stock(vegetables[i], kShelfPlaces[places[i] - 1], i < kMissingOfEachKind);
    }

    const auto bottles = shuffled(kBottles);
    for (std::size_t i = 0; i < bottles.size(); ++i)
        stock(bottles[i], kDoorPlaces[bottles[i] - kBottles.front()], i < kMissingOfEachKind);
}

void RefrigeratorView::stock(int picture, Vec2 place, bool missing) {
    Sprite* shelfItem = createSprite(this, stockedPicture(picture), place);
    if (!missing) return;
    shelfItem->setPicture(fmt::format("Vegitable_Disable_{}.png", picture));
    Sprite* itemBlink = addTransparent(this, fmt::format("VegitableBlink_{}.png", picture), place);
    Sprite* moveItem = createSprite(basketLayer, fmt::format("MoveItem_{}.png", picture), kParked);
    // heldItem points into this vector, so it must not grow once play has begun.
    items.push_back({picture, shelfItem, itemBlink, moveItem});
}

void RefrigeratorView::bringNextItem() {
    Touch_Method(2);
    if (currentItem == items.size()) return finish();

    const bool isBottleTurn = currentItem >= kMissingOfEachKind;
    if (!isBottleTurn) logDebug("Uniq_Fruit_Number[i]  1");
    Sprite* item = items[currentItem].moveItem;
    item->setPosition(kInBasket);
    item->run(sequence(delay(1), moveTo(0.5f, kOnOffer)));
    // Runs beside the move above, as one changes the size and the other the position; a bottle
    // waits 5 s before each throb.
    item->run(forever(isBottleTurn ? sequence(delay(5), throb()) : throb()));
}

void RefrigeratorView::grabItem() {
    if (currentItem == items.size() || !isOn(items[currentItem].moveItem, touchPoint)) return;
    heldItem = &items[currentItem];
    settingPanel->HideUI();
    heldItem->moveItem->setZ(1500);
    // The rise or the throb could still be running, and would work against the finger.
    heldItem->moveItem->stopActions();
    heldItem->moveItem->setScale(1);
    heldItem->itemBlink->run(forever(sequence(fadeOut(0.5f), fadeIn(0.5f))));
    TapButtonSound();
}

void RefrigeratorView::releaseItem() {
    // heldItem is cleared first, while the reference stays good because the entry itself remains
    // in items.
    const Item& item = *std::exchange(heldItem, nullptr);
    item.itemBlink->stopActions();
    item.itemBlink->setOpacity(0);
    if (meet(item.moveItem, item.itemBlink)) placeItem(item);
    else sendItemBack(item);
}

void RefrigeratorView::placeItem(const Item& item) {
    Rnd_Appreciation();
    playEffect("put sound.mp3");
    particleSetup->ResetParticle(false, item.itemBlink->position(), 0.2f);
    item.shelfItem->setPicture(stockedPicture(item.picture));
    logDebug("RAndom Fruit Generate {}", item.picture);
    item.moveItem->hide();
    ++currentItem;
    bringNextItem();
}

void RefrigeratorView::sendItemBack(const Item& item) {
    playEffect("Tool back.mp3");
    // Back behind the basket's front, which is at 1.
    item.moveItem->setZ(0);
    item.moveItem->setPosition(kOnOffer);
    item.moveItem->run(forever(throb()));
}

}  // namespace pomvale

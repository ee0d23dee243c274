/*
 * Lays out one room's offers from a price table and finds the offer that a touch hits. The
 * constructor places three or four offers in a row, each built from five nodes around one place,
 * and keeps the pointers in `offers`. Ownership is read from the store once, while building;
 * afterwards markSold() has to be called to turn an offer into its tick.
 */
#include "home/exchange_page.h"

#include <algorithm>

#include "core/globals.h"
#include "core/store_keys.h"
#include "home/dialog.h"

namespace pomvale {
namespace {

// Indexed by room - 1, then by item - 1: item 2 of room 1 costs 10. A row needs three or four
// prices, the two lengths that have column positions.
const std::array<std::vector<int>, kRoomCount> kPrices{
    {{3, 10, 20}, {5, 12, 25, 35}, {4, 12, 25}, {6, 18, 32}, {5, 15, 28, 40}, {5, 15, 30}, {4, 12, 25}}};

constexpr std::array<float, 3> kThreeColumns{267, 527, 784};
constexpr std::array<float, 4> kFourColumns{194, 415, 634, 854};
constexpr float kRowY = 308;

/// The price is the button, and a digit alone is too small for a child's finger.
constexpr Size kPriceBox{150, 84};

}  // namespace

ExchangePage::ExchangePage(int room, bool isForSale) : room(room), isForSale(isForSale) {
    const std::vector<int>& prices = kPrices[room - 1];
    for (std::size_t index = 0; index < prices.size(); ++index) {
        const float x = prices.size() == kFourColumns.size() ? kFourColumns[index] : kThreeColumns[index];
        addOffer(int(index) + 1, prices[index], {x, kRowY});
    }
    // Comes after the loop because it walks `offers`. `CountStar` must already hold the balance
    // when a page is created.
    ChangePriceColor();
}

void ExchangePage::addOffer(int item, int price, Vec2 place) {
    globals.StorItemPrice[room][item] = price;
    logDebug("Price is == {}", price);

    Sprite* box = createSprite(this, "Item_Box.png", place);
    Sprite* star = createSprite(this, "Golden_Star.png", place + Vec2{-40, -135});
    Sprite* tick = createSprite(this, "PC_RightMark.png", place + Vec2{0, -135});
    Sprite* picture = createSprite(this, fmt::format("Purchase_Item_{}_{}.png", room, item), place + Vec2{0, 50});

    TextStyle style = cardStyle("arialbd.ttf", 50);
    style.box = kPriceBox;
    style.horizontal = style.vertical = Align::Centre;
    Label* label = addChild(create<Label>(std::to_string(price), style), 1000);
    label->setPosition(place + Vec2{25, -140});

    if (!isForSale) {
        picture->setColor({100, 100, 100});
        label->setOpacity(200);
    }
    if (store().getBool(keys::decoration(room, item))) {
        star->setScale(0);
        label->setScale(0);
        tick->setScale(room == 1 ? 0.8f : 1);
    } else {
        star->setScale(0.6f);
        tick->setScale(0);
    }
    offers.push_back({item, price, box, star, tick, label});
}

const ExchangePage::Offer* ExchangePage::offerAt(const Touch* touch) const {
    const auto offer = std::ranges::find_if(
        offers, [=](const Offer& each) { return each.priceLabel->windowBox().contains(touch->location); });
    // The pointer leads into `offers`, which grows only during construction, so it stays valid as
    // long as the page does.
    return isForSale && offer != offers.end() ? &*offer : nullptr;
}

void ExchangePage::ChangePriceColor() {
    for (const Offer& offer : offers) {
        // A price equal to the balance is covered: with 10 stars in room 1, only the 20 turns red.
        if (offer.price > globals.CountStar) offer.priceLabel->setColor({255, 0, 0});
    }
}

// Changes the picture only. The balance is the caller's to reduce.
void ExchangePage::markSold(const Offer& offer) {
    offer.star->setScale(0);
    offer.priceLabel->setScale(0);
    offer.tick->run(easeBackOut(scaleTo(0.3f, 0.8f)));
}

}  // namespace pomvale

#pragma once

#include "core/helpers.h"

namespace pomvale {

/// One room's decorations in the star exchange, each with its price or, once it is owned, a tick.
class ExchangePage : public Layer {
public:
    struct Offer {
        int item;
        int price;
        Sprite* box;
        Sprite* star;
        Sprite* tick;
        Label* priceLabel;
    };

    /// Also enters the room's prices in `StorItemPrice`. A page that is not for sale shows grey.
    ExchangePage(int room, bool isForSale);

    /// The offer whose price is under the touch, if it is for sale.
    const Offer* offerAt(const Touch* touch) const;
    /// Turns the prices red that the balance does not cover.
    void ChangePriceColor();
    static void markSold(const Offer& offer);

private:
    void addOffer(int item, int price, Vec2 place);

    int room;
    bool isForSale;
    std::vector<Offer> offers;
};

}  // namespace pomvale

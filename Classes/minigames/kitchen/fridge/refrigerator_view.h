#pragma once

#include "minigames/common/bees.h"
#include "minigames/common/mini_game.h"

namespace pomvale {

/// The fridge game: throw four pieces of rubbish in the bin, then put three vegetables and three bottles away.
class RefrigeratorView : public MiniGame {
public:
    RefrigeratorView();
    void onLeaving() override;

private:
    struct Dust {
        Sprite* sprite;
        Sprite* arrowIndication;
        Vec2 dustSpot;
    };

    /// A vegetable or bottle that is missing from the fridge.
    struct Item {
        int picture;
        Sprite* shelfItem;
        Sprite* itemBlink;  ///< Marks the place on the shelf, and is the target of the drop.
        Sprite* moveItem;   ///< Comes out of the basket, and is carried.
    };

    static constexpr std::size_t kMissingOfEachKind = 3;
    /// From the finger to what it carries.
    static constexpr Vec2 kLift{0, 80};

    // refrigerator_view.cpp: the scene, its touches and its end.
    void Create_PlayArea();
    Layer* addSunkenLayer();
    void startPlay() override { checkViewStart(); }
    void checkViewStart() { globals.isViewStart = false; }
    void BeeSfx();
    bool ignoresTouches() const { return globals.isCommonPopup || isTap; }
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool onBackKey() override { return leaveToRoom(kKitchen); }
    void lockTaps(float seconds);
    void Rnd_Appreciation();
    void finish();
    void SetCongo();

    // rubbish.cpp
    void scatterDust();
    void buildDustbin();
    void setDustbinOpen(bool open);
    void restartArrowHints();
    void RndArrowIndication();
    void grabDust();
    void dragDust();
    void releaseDust();
    void throwDustIn();
    void swapBinForBasket();

    // putting_away.cpp
    void buildBasket();
    void stockShelves();
    void stock(int picture, Vec2 place, bool missing);
    void bringNextItem();
    void grabItem();
    void releaseItem();
    void placeItem(const Item& item);
    void sendItemBack(const Item& item);

    std::array<Dust, 4> dusts{};
    const Dust* heldDust = nullptr;
    std::size_t dustInBinCount = 0;

    std::vector<Item> items;  ///< In the order in which they are put away.
    std::size_t currentItem = 0;
    const Item* heldItem = nullptr;

    Bees bees;
    ParticleSetup* particleSetup;
    Layer* dustbinLayer;
    Layer* basketLayer;
    Sprite* closedLid;
    Sprite* openLid;
};

}  // namespace pomvale

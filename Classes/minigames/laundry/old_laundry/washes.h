#pragma once

#include <array>

#include "core/prelude.h"

namespace pomvale::old_laundry {

constexpr std::size_t kClothesInWash = 6;

/// All that differs between the coloured wash and the white one. Pictures with {} are numbered.
struct WashKind {
    const char *basket, *dirtyPile, *washedPile, *cloth, *bottle, *detergent;
    const char *putInVoice, *detergentVoice;
    float basketX;
    Vec2 bottlePlace;
    float fanStart;  ///< The angle of the first cloth in the basket.
    float clipBurstDelay;
    std::size_t basketHand;   ///< The hit hand of its basket; while hanging also the pointing one.
    std::size_t pilePointer;  ///< The hand that points at its dirty pile.

    constexpr Vec2 basketFront() const { return {basketX, 123.38f}; }
    constexpr Vec2 pilePlace() const { return basketFront() + Vec2{0, 10}; }
    constexpr float fanAngle(std::size_t index) const { return fanStart + 20 * float(index); }
};

constexpr WashKind kColoredWash{
    .basket = "WashingView_PInk_Basket_{}.png",
    .dirtyPile = "WashingView_Dirty_Cloth_Color_1.png",
    .washedPile = "WashingView_Dirty_Cloth_Color.png",
    .cloth = "WashingView_Use_Big_Color_Cloth_{}.png",
    .bottle = "WashingView_Detergent_Bottle_Color_{}.png",
    .detergent = "colorDetergent.plist",
    .putInVoice = "PUT THE COLORED CLOTHES IN THE WASHING MACHINE.mp3",
    .detergentVoice = "ADD SOME DITERGENT FOR COLOR CLOTHES .mp3",
    .basketX = 480.06f,
    .bottlePlace = {920.23f, 527},
    .fanStart = -60,
    .clipBurstDelay = 0.6f,
    .basketHand = 1,
    .pilePointer = 2,
};

constexpr WashKind kWhiteWash{
    .basket = "WashingView_Blue_Basket_{}.png",
    .dirtyPile = "WashingView_Dirty_Cloth_B & W_1.png",
    .washedPile = "WashingView_Dirty_Cloth_B & W.png",
    .cloth = "WashingView_Use_Big_White_Cloth_{}.png",
    .bottle = "WashingView_Detergent_Bottle_{}.png",
    .detergent = "whiteDetergent.plist",
    .putInVoice = "TIME TO PUT THE WHITE CLOTHES IN THE WASHING MACHINE .mp3",
    .detergentVoice = "ADD THE DETERGENT FOR WHITE CLOTHES .mp3",
    .basketX = 180.06f,
    .bottlePlace = {794.42f, 528.77f},
    .fanStart = -40,
    .clipBurstDelay = 1,
    .basketHand = 0,
    .pilePointer = 1,
};

/// One wash's nodes, and how far it has come.
struct Wash {
    enum class Stage { Dirty, InMachine, Soaped, Washed, BackInBasket };

    const WashKind& kind;
    Stage stage = Stage::Dirty;
    std::size_t hung = 0;  ///< The clothes leave the basket in order, so this is also the next one's index.
    bool saidPutIn = false, saidDetergent = false;

    Sprite *basketFront{}, *pile{}, *shelfBottle{}, *heldBottle{};
    std::array<Sprite*, kClothesInWash> clothes{};

    bool hasClothesToHang() const { return hung < kClothesInWash; }
};

}  // namespace pomvale::old_laundry

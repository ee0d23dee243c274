/*
 * Sets the fridge scene up, passes touches on and ends the game. A touch that begins is offered to
 * the rubbish, to the item from the basket and to the bees; from then on heldDust and heldItem
 * decide what the finger moves and what its release lets go. Nothing is grabbed or moved while
 * ignoresTouches() holds, which lockTaps brings about for a time.
 */
#include "minigames/kitchen/fridge/refrigerator_view.h"

namespace pomvale {
namespace {

constexpr Bees::Pace kBeePace{.waits = {2, 5}, .shortLeg = 2, .longLeg = 5};
constexpr std::array kPraise{"Wow.mp3", "Well done.mp3", "Wonderful.mp3", "Super cool.mp3", "Nice.mp3"};

struct Scenery {
    const char* picture;
    Vec2 position;
    int z = 0;
};

constexpr std::array kScenery{
    Scenery{"Fridge_background.png", kWindowCentre}, Scenery{"Frige_part_1.png", {512, 361}},
    Scenery{"Frige_part_2.png", {512, 361}, 1},  // The door racks, in front of the bottles.
    Scenery{"Frige_part_3.png", {645, 670}},         Scenery{"Frige_part_4.png", {513, 726}, 2},
    Scenery{"Frige_Flower.png", {508, 682}},         Scenery{"Friege_spider_1.png", {665, 227}},
    Scenery{"Friege_spider_2.png", {367, 526}},      Scenery{"Friege_spider_3.png", {689, 173}},
};

}  // namespace

RefrigeratorView::RefrigeratorView() : MiniGame(kFridgeGame, "RefrigeratorView") {
    hidePromotion();
    enableBackKeyAfter(1);
    addSettingPanel();
    particleSetup = addBursts(1000);
    showHint();
    lockTaps(5);
    Create_PlayArea();
    bees.addTo(this, 0);
    scheduleOnce(&RefrigeratorView::BeeSfx, 22);
    listenForTouches();
    enableInput();
}

void RefrigeratorView::onLeaving() {
    MiniGame::onLeaving();
    bees.silence();
}

void RefrigeratorView::Create_PlayArea() {
    // Pieces at the same height are drawn in the order of the table, so the background has to come
    // first.
    for (const Scenery& piece : kScenery) createSprite(this, piece.picture, piece.position, piece.z);
    scatterDust();
    buildDustbin();
    buildBasket();
    stockShelves();
}

/// The bin and the basket each wait below the window on a layer of their own.
Layer* RefrigeratorView::addSunkenLayer() {
    Layer* layer = addChild(create<Layer>(), 100);
    layer->setPosition({1, -299});
    return layer;
}

void RefrigeratorView::BeeSfx() { bees.fly(kBeePace); }

bool RefrigeratorView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (ignoresTouches()) return true;
    grabDust();
    grabItem();
    bees.tap(touchPoint);
    return true;
}

void RefrigeratorView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (ignoresTouches()) return;
    // dragDust() may throw the piece in, which clears heldDust, so later moves of the same finger
    // do nothing.
    if (heldDust) dragDust();
    // The item belongs to basketLayer, but by now that layer is at {1, 1}, so the view's
    // coordinates serve.
    if (heldItem) heldItem->moveItem->setPosition(touchPoint + kLift);
}

void RefrigeratorView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
    if (ignoresTouches()) return;
    settingPanel->ShowUI();
    if (heldDust) releaseDust();
    if (heldItem) releaseItem();
}

void RefrigeratorView::lockTaps(float seconds) {
    isTap = true;
    scheduleOnce(&GameLayer::Reset_Tap, seconds);
}

void RefrigeratorView::Rnd_Appreciation() { playOneOf(kPraise); }

void RefrigeratorView::finish() {
    run(loopAfter(1, "Tool Entry & Exit 1.mp3", 0.16f));
    basketLayer->run(sequence(delay(1), easeBackIn(moveTo(2, {1, -500}))));
    particleSetup->ResetParticle(true, kWindowCentre, 0.2f);
    // Cuts off what is playing now; the exit sound above waits 1 s and so still comes.
    stopAllEffects();
    scheduleOnce(&RefrigeratorView::SetCongo, 1);
}

void RefrigeratorView::SetCongo() { showWin(); }

}  // namespace pomvale

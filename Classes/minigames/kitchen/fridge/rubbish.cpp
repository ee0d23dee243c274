/*
 * Runs the first part of the game, in which four pieces of rubbish are dragged into the bin.
 * grabDust sets heldDust and opens the lid, dragDust watches for the piece meeting the bin, and
 * then either throwDustIn or releaseDust clears heldDust. dustInBinCount rises with each throw,
 * and the fourth brings swapBinForBasket, which hands the game over to bringNextItem. Meanwhile a
 * repeating timer points an arrow at a random piece.
 */
#include <algorithm>
#include <utility>

#include "minigames/kitchen/fridge/refrigerator_view.h"

namespace pomvale {
namespace {

constexpr std::array<Vec2, 4> kDustSpots{{{559, 375}, {317, 78}, {828, 108}, {453, 253}}};
constexpr Vec2 kLid{644, 182};
constexpr int kDustZ = 2;

}  // namespace

void RefrigeratorView::scatterDust() {
    const auto spots = shuffled(kDustSpots);
    for (std::size_t i = 0; i < dusts.size(); ++i) {
        dusts[i].dustSpot = spots[i];
        dusts[i].sprite = createSprite(this, fmt::format("Dust_{}.png", i + 1), spots[i], kDustZ);
    }
    // A second loop, so that the arrows are made after the pieces and, at the same height, lie
    // over them.
    for (Dust& dust : dusts) {
        dust.arrowIndication = addTransparent(this, "green_arrowIndication.png", dust.dustSpot + Vec2{20, 20}, kDustZ);
        dust.arrowIndication->setRotation(140);
    }
    restartArrowHints();
}

void RefrigeratorView::buildDustbin() {
    dustbinLayer = addSunkenLayer();
    dustbinLayer->run(sequence(delay(2), moveTo(1, {0, 1})));
    run(loopAfter(2, "Tool Entry & Exit 1.mp3", 0.16f));
    createSprite(dustbinLayer, "Dustbeen_1.png", {642, 133});
    closedLid = createSprite(dustbinLayer, "Dustbeen_2.png", kLid);
    openLid = createSprite(dustbinLayer, "Dustbeen_3.png", kLid);
    setDustbinOpen(false);
}

void RefrigeratorView::setDustbinOpen(bool open) {
    closedLid->setVisible(!open);
    openLid->setVisible(open);
}

// Counts 8 s afresh, so picking up a piece puts the next arrow off.
void RefrigeratorView::restartArrowHints() { reschedule(&RefrigeratorView::RndArrowIndication, 8); }

void RefrigeratorView::RndArrowIndication() {
    const Dust& dust = randomItem(dusts);
    if (dust.sprite->scaleX() != 1) return;  // It is in the bin.
    Sprite* arrow = dust.arrowIndication;
    const Vec2 rest = arrow->position();
    // The 5 s match the five swings below, which last 0.5 + 0.5 s each.
    arrow->run(sequence(fadeIn(0), delay(5), fadeOut(0)));
    arrow->run(repeat(sequence(moveTo(0.5f, rest + Vec2{20, 20}), moveTo(0.5f, rest - Vec2{10, 10})), 5));
}

/// What is in the bin has shrunk to nothing, so no touch is on it.
void RefrigeratorView::grabDust() {
    const auto dust = std::ranges::find_if(dusts, [this](const Dust& each) { return isOn(each.sprite, touchPoint); });
    if (dust == dusts.end()) return;
    heldDust = &*dust;
    settingPanel->HideUI();
    TapButtonSound();
    dust->sprite->setZ(1000);
    dust->arrowIndication->setOpacity(0);
    restartArrowHints();
    setDustbinOpen(true);
}

void RefrigeratorView::dragDust() {
    heldDust->sprite->setPosition(touchPoint + kLift);
    // The closed lid is hidden during a drag, but it keeps its place and still serves as the
    // target.
    if (meet(heldDust->sprite, closedLid)) throwDustIn();
}

void RefrigeratorView::releaseDust() {
    const Dust& dust = *std::exchange(heldDust, nullptr);
    setDustbinOpen(false);
    playEffect("Tool back.mp3");
    dust.sprite->setPosition(dust.dustSpot);
    dust.sprite->setZ(kDustZ);
}

void RefrigeratorView::throwDustIn() {
    Sprite* dust = std::exchange(heldDust, nullptr)->sprite;
    settingPanel->ShowUI();
    Rnd_Appreciation();
    run(loopAfter(0.3f, "put in dust bin_fridge.mp3", 0.55f));
    Touch_Method(2);
    logDebug("Interserct");
    particleSetup->ResetParticle(false, kLid, 0.5f);
    dust->run(moveTo(0.5f, {645, 172}));
    // Shrunk away at 0.3 + 0.5 = 0.8 s, before the lid shuts at 1 s.
    dust->run(sequence(delay(0.3f), spawn(jumpBy(0.5f, {}, 35, 1), scaleTo(0.5f, 0))));
    closedLid->run(sequence(delay(1), call([this] { setDustbinOpen(false); })));

    ++dustInBinCount;
    logDebug("CountFruitDirt {}", dustInBinCount);
    if (dustInBinCount == dusts.size()) swapBinForBasket();
}

void RefrigeratorView::swapBinForBasket() {
    // Touches stay off until the basket has arrived, at 1 + 1 = 2 s. The first item rises then
    // too, as bringNextItem comes after 1 s and adds a wait of 1 s.
    lockTaps(2);
    scheduleOnce(&RefrigeratorView::bringNextItem, 1);
    // Comes before the spoken line, which it would otherwise cut off.
    stopAllEffects();
    playEffect("Let's keep those fresh vegetables in the fridge.mp3");
    dustbinLayer->run(sequence(delay(1), easeBackIn(moveTo(1, {1, -500}))));
    basketLayer->run(sequence(delay(1), easeBackIn(moveTo(1, {1, 1}))));
    const Action swish = CCSoundAction("Tool back.mp3", 0.16f, true);
    run(sequence(delay(1), swish, delay(0.9f), swish));
    unschedule(&RefrigeratorView::RndArrowIndication);
}

}  // namespace pomvale

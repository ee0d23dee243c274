/*
 * Builds the two competitors' halves of the screen and carries a caught fish from the pond to a
 * basket. Both halves go through buildSide and differ only in their SideLayout, which the Side
 * keeps for later use. A catch has two steps: take() hangs the fish in the net and records it in
 * held, then land() scores it, moves the tug of war and empties held. The fish sprite is handed
 * from parent to parent on the way, so its position is set anew each time.
 */
#include <utility>

#include "minigames/water/fishing/fish_view.h"

namespace pomvale {

struct FishView::SideLayout {
    int number;  ///< Of its plaque, rod and plus-one pictures. Its basket and net have the number two higher.
    Vec2 scoreBar, scorePlaque, basket;
    Vec2 rod;  ///< Out of sight.
    float bagShift, bagAngle;
    float plusOneX;
    float tug;  ///< How far a catch pushes the divider.
};

namespace {

// Both bars start at 50, so a side that lands all the fish gains 50 and ends at 100 while its
// rival ends at 0.
constexpr float kPercentPerCatch = 50.0f / fishing::kFishCount;

std::string netPicture(int number) { return fmt::format("FishView_Fish_Net_{}.png", number); }
std::string rodPicture(int number) { return fmt::format("FishView_Fish_Road_{}.png", number); }

void shift(ProgressBar* bar, float percent) { bar->run(progressTo(0.1f, bar->percentage() + percent)); }

}  // namespace

void FishView::buildSides() {
    static constexpr SideLayout kComputer{.number = 1,
                                          .scoreBar = {258, 659},
                                          .scorePlaque = {259, 705},
                                          .basket = {111, 378},
                                          .rod = {-213, 312},
                                          .bagShift = 10,
                                          .bagAngle = -15,
                                          .plusOneX = 254,
                                          .tug = 12};
    static constexpr SideLayout kPlayer{.number = 2,
                                        .scoreBar = {747, 659},
                                        .scorePlaque = {746, 705},
                                        .basket = {962, 378},
                                        .rod = {1217, 347},
                                        .bagShift = 0,
                                        .bagAngle = 15,
                                        .plusOneX = 754,
                                        .tug = -12};

    for (const Vec2 place : {kComputer.scoreBar, kPlayer.scoreBar})
        createSprite(this, "FishView_scoreBar.png", place, 3);
    Sprite* topBar = createSprite(this, "FishView_back.png", {512, 738}, 3);
    tugDivider = createSprite(topBar, "FishView_Progress_Divider.png", topBar->size().centre(), 5);
    buildSide(computer, kComputer, topBar);
    buildSide(player, kPlayer, topBar);

    // The ring is a child of the player's basket, which exists only once buildSide has run for
    // that side.
    basketRing = addHidden(player.basket, "Common_Indication_Round.png", player.basket->size().centre(), 100);
    basketRing->run(beckon(0.3f, 0.9f));
}

void FishView::buildSide(Side& side, const SideLayout& layout, Sprite* topBar) {
    // Keeping the address is sound because both layouts are static. land() reads the tug and the
    // plus-one place through it long after this call.
    side.layout = &layout;

    const int end = layout.number - 1;  // The end of the bar that it fills from: 0 is the left.
    const std::string barPicture = fmt::format("FishView_Progress_{}.png", end);
    // For the computer, number 1 gives end 0 and a bar growing from the left; for the player,
    // number 2 gives end 1 and a bar growing from the right. The two fills meet at the divider.
    side.tugBar = topBar->addChild(create<ProgressBar>(barPicture, Vec2{1, 1} * float(end), Vec2{1, 0}), 3);
    side.tugBar->setPosition(topBar->size().centre());
    side.tugBar->setPercentage(50);

    Sprite* scorePlaque = createSprite(this, netPicture(layout.number), layout.scorePlaque, 3);
    const TextStyle style{.font = "GROBOLD.ttf", .size = 30, .color = {255, 0, 0}};
    side.scoreLabel = scorePlaque->addChild(create<Label>("0", style), 20);
    side.scoreLabel->setPosition(scorePlaque->size().centre() - Vec2{0, 80});
    side.basket = createSprite(this, netPicture(layout.number + 2), layout.basket);

    side.rod = createSprite(this, rodPicture(layout.number), layout.rod, 5);
    const Vec2 tip{side.rod->size().width / 2 + layout.bagShift, side.rod->size().height - 13};
    // The bag is a child of the rod and so moves and turns with it. The number two higher picks
    // its picture: rod 1 carries bag 3.
    side.netBag = createSprite(side.rod, rodPicture(layout.number + 2), tip, -1);
    side.netBag->setAnchor({0.5f, 1});
    side.netBag->setRotation(layout.bagAngle);
}

/// Leans the rod, with its net hanging straight down.
void FishView::tilt(Side& side, float degrees) {
    side.rod->setRotation(degrees);
    // The bag inherits the rod's turn, so the opposite angle cancels it: a rod at 20 and a bag at
    // -20 leave the net at 0.
    side.netBag->setRotation(-degrees);
}

/// The fish keeps its open-mouthed picture.
void FishView::take(Side& side, Fish& fish) {
    playEffect("fish pick.mp3");
    // With mouthOpen cleared and onNet set, closeFishMouth skips this fish and tryToOpenAMouth
    // can't draw it again.
    fish.mouthOpen = false;
    fish.onNet = true;
    // The pointer is emptied along with the removal, so nothing can reach the eye afterwards.
    std::exchange(fish.fishEye, nullptr)->removeFromParent();
    side.netBag->addChild(fish.sprite, -1);
    fish.sprite->setPosition({side.netBag->size().width / 2, 0});
    side.held = &fish;
}

void FishView::land(Side& side, Side& rival) {
    showPlusOne(*side.layout);
    playEffect("fish put in basket.mp3");
    side.scoreLabel->setText(std::to_string(++side.catches));

    tugDivider->stopActions();
    // The sign of tug follows the bars: a computer catch pushes the divider 12 to the right, a
    // player catch 12 to the left.
    tugDivider->run(moveBy(0.1f, {side.layout->tug, 0}));
    shift(side.tugBar, kPercentPerCatch);
    shift(rival.tugBar, -kPercentPerCatch);

    // take() must have filled held before this, since it is dereferenced here.
    putInBasket(std::exchange(side.held, nullptr)->sprite, side.basket);
}

void FishView::showPlusOne(const SideLayout& layout) {
    Sprite* plusOne = createSprite(this, fmt::format("Plus_1_{}.png", layout.number), {layout.plusOneX, 550}, 21);
    plusOne->setScale(0.2f);
    plusOne->run(sequence(moveTo(0.3f, {layout.plusOneX, 628}), fadeOut(0.3f), removeSelf()));
}

void FishView::putInBasket(Sprite* fish, Sprite* basket) {
    basket->addChild(fish, 1);
    // The margins keep the fish off the basket's edges. They need a basket wider than 125 and
    // taller than 200, or the ranges turn over.
    fish->setX(randomBetween(50, basket->size().width - 75));
    fish->setY(randomBetween(100, basket->size().height - 100));

    // As a child of the fish at depth -1, the shadow is drawn behind it and moves with it.
    Sprite* fishShadow = createSprite(fish, "FishView_Fish_Close_1.png", fish->size().centre() + Vec2{3, -5}, -1);
    fishShadow->setColor(kBlack);
    fishShadow->setOpacity(150);
}

}  // namespace pomvale

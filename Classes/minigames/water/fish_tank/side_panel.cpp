/*
 * Lays out the side panel and turns its pages. The pictures are siblings of the panel, so opening
 * it slides only the panel and its buttons, and the pictures need a move of their own. One handler
 * serves both page buttons, with their opacity as the state: only an opaque button can be pressed.
 * Item pages turn by scale and fish pages by opacity.
 */
#include "minigames/water/fish_tank/aquarium_clean_view.h"

// The panel offers the items and later the fish, each on two pages.

namespace pomvale {
namespace {

using namespace tank_layout;

/// Of the button that leads to the page that is open already.
constexpr Opacity kInactive = 150;
constexpr Opacity kGhostly = 150;

}  // namespace

void AquariumCleanView::buildPanel() {
    itemPanel = createSprite(this, "AquariumClean_penal.png", Vec2{930, 400} + kPanelSlide, kLooseZ);
    for (std::size_t i = 0; i < itemSprite.size(); ++i) {
        const std::string picture = fmt::format("AquariumClean_Object_{}.png", i + 1);
        itemSprite[i] = createSprite(this, picture, kItemSlots[i] + kPanelSlide, kLooseZ);
        itemGhost[i] = createSprite(this, picture, kItemSlots[i] + kPanelSlide, kLooseZ);
        itemGhost[i]->setOpacity(kGhostly);
        itemGhost[i]->hide();
    }
    showItemPage();
    for (std::size_t i = 0; i < fishSprite.size(); ++i) {
        fishSprite[i] = createSprite(this, fishPicture(int(i) + 1), kFishSlots[i] + kPanelSlide, kLooseZ);
        fishSprite[i]->setScale(0.9f);
        fishSprite[i]->setOpacity(fishOpacity(i));
    }
    for (std::size_t i = 0; i < fishShadow.size(); ++i) {
        fishShadow[i] = addTransparent(this, "AquariumClean_Fish_shadow.png", kFishShadows[i], kLooseZ);
    }

    Menu* pageMenu = itemPanel->addChild(create<Menu>());
    pageMenu->setPosition(itemPanel->size().centre());
    const auto addButton = [&](std::string_view picture, float y) {
        MenuItem* button = create<MenuItem>(picture, picture, [this](MenuItem* sender) { MenuAction(sender); });
        button->setPosition({5, y});
        button->setOpacity(0);
        return pageMenu->addChild(button);
    };
    // The menu sits at the panel's centre, so half the height reaches an edge: the upper button
    // lands 20 below the top, the lower one 10 above the bottom.
    const float reach = itemPanel->size().height / 2;
    panelUpButton = addButton("Panel_UP.png", reach - 20);
    panelDownButton = addButton("Panel_DOWN.png", 10 - reach);
}

void AquariumCleanView::openPanel() {
    secondPageOpen = false;
    panelUpButton->setOpacity(kInactive);
    panelDownButton->setOpacity(kOpaque);
    // A relative move, so the panel must be waiting off to the side: it goes from x 1110 to 930,
    // and a second call while it is open would carry it on to 750.
    itemPanel->run(moveBy(0.5f, -kPanelSlide));
}

void AquariumCleanView::MenuAction(MenuItem* sender) {
    // Turns away the button of the open page, and both buttons while they are still at 0 before
    // the first opening.
    if (sender->opacity() != kOpaque) return;
    TapSound();
    secondPageOpen = sender == panelDownButton;
    (secondPageOpen ? panelUpButton : panelDownButton)->setOpacity(kOpaque);
    sender->setOpacity(kInactive);
    sender->run(easeBackOut(pulse(0.1f, 0.8f)));
    if (currentStep == Step::Items) showItemPage();
    else showFishPage();
}

void AquariumCleanView::showItemPage() {
    for (std::size_t i = 0; i < itemSprite.size(); ++i) {
        const float scale = isOnOpenPage(i, itemSprite.size()) ? 1 : 0;
        itemGhost[i]->setScale(scale);
        // A placed item keeps its scale, so turning the page doesn't make it vanish.
        if (!isPlaced(itemSprite[i])) itemSprite[i]->setScale(scale);
    }
}

void AquariumCleanView::showFishPage() {
    const Vec2 hop{0, secondPageOpen ? -25.0f : 25.0f};
    for (std::size_t i = 0; i < fishSprite.size(); ++i) {
        fishSprite[i]->setOpacity(fishOpacity(i));
        // The way out and the way back cancel out, so a fish ends where it began.
        if (fishOpacity(i) != 0) fishSprite[i]->run(easeBackOut(sequence(moveBy(0.1f, hop), moveBy(0.1f, -hop))));
    }
}

void AquariumCleanView::liftFromPanel(Sprite* thing) {
    pointAt(pipeDummy->position());
    thing->setZ(kDraggedZ);
    thing->setPosition(touchPoint + Vec2{0, 40});
}

void AquariumCleanView::dragFromPanel(Sprite* thing) {
    // This is 30 higher than at the lift, so the thing rises further above the finger with the
    // first move.
    thing->setPosition(touchPoint + Vec2{0, 70});
    if (meet(pipeDummy, thing)) guideHand->setOpacity(0);
}

}  // namespace pomvale

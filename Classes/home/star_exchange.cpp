/*
 * Runs the star exchange as a popup with one page for each room, of which the shown one has full
 * size and the others are shrunk to nothing. A touch goes to whichever dialog is open, otherwise
 * to the page. Choosing an offer that the balance covers sets `chosen` and opens the confirm
 * dialog, and its done button leads to buy(). The popup needs a parent: it sets timers on it,
 * looks for the setting panel among its children and tells it what was bought.
 */
#include "home/star_exchange.h"

#include <algorithm>

#include "core/store_keys.h"
#include "core/texts.h"
#include "overlays/setting_panel.h"

namespace pomvale {
namespace {

constexpr std::array<float, kRoomCount> kDotXs{200, 309, 416, 525, 634, 742, 850};
constexpr float kDotY = 538;
constexpr Opacity kDimmed = 150;

/// The room's timer that clears `IsItemOpen`.
constexpr const char* kClosedTimer = "star exchange closed";

// Keeps the two in step: pages count from 1 and `CountLayer` from 0, so page 3 gives 3 and 2.
void setPage(int page) {
    globals.WhichPhaseLayeropn = page;
    globals.CountLayer = page - 1;
}

// A dimmed arrow means the end of the row. Refusing it is what keeps turnPage() within the pages.
bool canTurn(const Sprite* button, const Touch* touch) {
    return button->opacity() == kOpaque && isPressed(button, touch);
}

}  // namespace

ItemPurchaseClass::ItemPurchaseClass() {
    reportScreen("ItemPurchase");
    hidePromotion();
    enableBackKeyAfter(1);
    globals.isCommonPopup = true;
    // Has to be read before the pages are built, because they colour their prices by it.
    globals.CountStar = store().getInt(keys::kStars);
    // The home screen has view 0, which becomes page 1 here.
    setPage(std::clamp(globals.Current_View, 1, kRoomCount));

    particles = addChild(create<ParticleSetup>(), 1000);
    Create_PlayArea();
    addDialogs();
    listenForTouches(true);
    enableInput();
}

/// The popup may have been closed less than a second ago.
void ItemPurchaseClass::onEnter() { parent()->unschedule(kClosedTimer); }

void ItemPurchaseClass::Create_PlayArea() {
    Sprite* backdrop = createSprite(this, "PopUp_Bg.png", kWindowCentre);
    // Each axis has its own factor, so the picture fills the window whatever its proportions.
    backdrop->setScale(kWindow.width / backdrop->size().width, kWindow.height / backdrop->size().height);
    createSprite(this, "Item_popup.png", {521, 375});
    closeButton = createSprite(this, "Item_CloseBtn.png", {965, 641});
    for (const float x : kDotXs) createSprite(this, "Item_dot2.png", {x, kDotY});
    pageMarker = createSprite(this, "Item_dot1.png", {0, kDotY});

    for (int room = 1; room <= kRoomCount; ++room) {
        // Only the room in which the popup opens is for sale. This is settled here, so turning
        // pages later does not change it.
        pages.push_back(addChild(create<ExchangePage>(room, room == globals.WhichPhaseLayeropn)));
        pages.back()->setScale(0);
    }
    shownPage()->setScale(1);

    nextButton = createSprite(this, "ItemPur_Next.png", {990, 338});
    previousButton = createSprite(this, "ItemPur_Prev.png", {42, 338});
    // Needs the pages, the marker and both arrows, so it comes after all of them.
    markPage();
    addChild(create<Label>(QelMultiLanguageString("Decorate The Room"), cardStyle("arialbd.ttf", 40)), 1000)
        ->setPosition({528, 660});
}

void ItemPurchaseClass::addDialogs() {
    const Dialog::Content confirm{
        .textKey = "Are you sure to exchange for this?", .textPlace = {532, 350}, .textBox = {250, 150}};
    const Dialog::Content refusal{.textKey = "Sorry, you don’t have enough star to exchange for this yet.",
                                  .fontSize = 23,
                                  .textPlace = {515, 360},
                                  .textBox = {300, 150},
                                  .isQuestion = false};
    confirmDialog = addChild(create<Dialog>(confirm), 1000);
    // The higher order puts a refusal in front of everything else here.
    refusalDialog = addChild(create<Dialog>(refusal), 10000);
}

void ItemPurchaseClass::markPage() {
    pageMarker->setX(kDotXs[globals.CountLayer]);
    // The shown page is compared with the ends of the list: on page 1 the left arrow is dimmed, on
    // page 7 the right one.
    previousButton->setOpacity(shownPage() == pages.front() ? kDimmed : kOpaque);
    nextButton->setOpacity(shownPage() == pages.back() ? kDimmed : kOpaque);
}

bool ItemPurchaseClass::onTouchesBegan(Touch* touch, Event*) {
    using enum Dialog::Answer;
    if (refusalDialog->isOpen()) {
        // A refusal has no close button, so Done is the only answer that ends it.
        if (refusalDialog->press(touch) == Done) dismiss(refusalDialog);
    } else if (confirmDialog->isOpen()) {
        const Dialog::Answer answer = confirmDialog->press(touch);
        if (answer == Close) dismiss(confirmDialog);
        if (answer == Done) buy();
    } else {
        touchPage(touch);
    }
    return true;
}

void ItemPurchaseClass::touchPage(const Touch* touch) {
    if (canTurn(nextButton, touch)) {
        turnPage(nextButton, +1);
    } else if (canTurn(previousButton, touch)) {
        turnPage(previousButton, -1);
    } else if (isPressed(closeButton, touch)) {
        TapSound();
        close();
    } else if (const ExchangePage::Offer* offer = shownPage()->offerAt(touch)) {
        choose(*offer);
    }
}

void ItemPurchaseClass::turnPage(Sprite* button, int step) {
    TapSound();
    TapEffect(button);
    button->run(delay(1));  // Keeps it busy.

    shownPage()->stopActions();  // It may still be growing, if the other button was pressed just now.
    shownPage()->setScale(0);
    setPage(globals.WhichPhaseLayeropn + step);
    logDebug("Count {} == {}", step > 0 ? "next" : "prev", globals.CountLayer);
    logDebug("WhichPhaseLayeropn{} == {}", step > 0 ? "++" : "--", globals.WhichPhaseLayeropn);
    shownPage()->run(easeBackOut(scaleTo(0.5f, 1)));
    markPage();
}

void ItemPurchaseClass::choose(const ExchangePage::Offer& offer) {
    // An exact balance is enough: 12 stars buy an item that costs 12.
    if (globals.CountStar < offer.price) {
        refusalDialog->open();
    } else if (!shownPage()->hasActions()) {
        // Points into the page's own list. The pages last as long as the popup, so it still holds
        // when buy() reads it.
        chosen = &offer;
        logDebug("WhichItemPriceWhichItemPrice {}", offer.item);
        TapEffect(offer.box);
        TapSound();
        confirmDialog->open();
    }
}

void ItemPurchaseClass::buy() {
    confirmDialog->close();
    // Must come before the prices are coloured again. With 30 stars, an item for 12 leaves 18, and
    // the 20 on the page of room 1 turns red.
    globals.CountStar -= chosen->price;
    logDebug("Star View iss = {}", globals.CountStar);
    ExchangePage::markSold(*chosen);
    particles->ResetParticle(false, chosen->priceLabel->position(), 0.5f);
    // The parent is told only if it can be decorated. Otherwise the purchase shows just in the
    // popup.
    if (auto* room = dynamic_cast<Decoratable*>(parent())) room->Update_Item(chosen->item);
    // All pages share one balance, so the hidden ones are coloured too.
    for (ExchangePage* page : pages) page->ChangePriceColor();
}

void ItemPurchaseClass::dismiss(Dialog* dialog) {
    // The dialog counts as closed at once but takes a second to shrink. Without the pause, touches
    // would reach the page behind it.
    pauseInput(1);
    dialog->close();
}

void ItemPurchaseClass::close() {
    for (const auto& sibling : parent()->children()) {
        if (auto* panel = dynamic_cast<SettingPanel*>(sibling.get())) panel->SetOpacityStar();
    }
    // Set on the parent because the popup will be gone when it fires. If the exchange opens again
    // within that second, onEnter() cancels it.
    parent()->scheduleOnce(kClosedTimer, 1, SettingPanel::isItemOpenPopup);
    globals.isLeveOpen = globals.isCommonPopup = false;
    // Comes last, since parent() is needed above and the popup may not outlive its removal.
    removeFromParent();
}

bool ItemPurchaseClass::onBackKey() {
    // The first press only dismisses the refusal, and the popup stays open.
    if (refusalDialog->isOpen()) {
        dismiss(refusalDialog);
    } else {
        logDebug("Entry entry");
        close();
    }
    return true;
}

}  // namespace pomvale

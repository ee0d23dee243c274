// The wardrobe: the main panel with its category buttons, and the sub-panel that shows one category's items.

#include <utility>

#include "minigames/dressup/wardrobe/dressup_view.h"

namespace pomvale {

using namespace wardrobe;

namespace {

constexpr const char* kButton = "Dressup_ButtonBack.png";
constexpr const char* kOpenButton = "Dressup_ButtonBack1.png";

/// How far right of their open places the sub-panel and the shelves wait.
constexpr float kSlide = 650;
// openCategory waits 0.51 seconds before sliding the panel back in, just longer than this. Change
// the two together, along with the tap locks that cover the slides.
constexpr float kSlideSeconds = 0.5f;

/// By item, in the shelf's layer. The hair band is out of reach.
constexpr std::array<Vec2, 9> kPlaces{
    {{520, 472}, {663, 472}, {801, 472}, {523, 333}, {664, 333}, {800, 333}, {594, 185}, {732, 185}, kParked}};
/// The tiles behind them, in the sub-panel.
constexpr std::array<Vec2, kItemsOnOffer> kTiles{
    {{105, 390}, {242.5f, 390}, {380, 390}, {105, 250}, {242.5f, 250}, {380, 250}, {173.75f, 110}, {311.25f, 110}}};

// The slides are relative, so each one in must be matched by one out: a shelf goes from 650 to 0
// and back to 650. Two in a row the same way would leave it out of place, and Shelf::isIn tests
// for exactly 0.
Action slideIn() { return moveBy(kSlideSeconds, {-kSlide, 0}); }
Action slideOut() { return moveBy(kSlideSeconds, {kSlide, 0}); }

}  // namespace

void Dressup_View::buildSubPanel() {
    // This is the closed position. Sliding in takes x from 1354 to 704.
    subPanel = createSprite(this, "Dressup_SubPanel.png", {1354, 361});
    for (const Vec2 tile : kTiles) createSprite(subPanel, "Dressup_SubBack.png", tile)->setScale(1.2f);
    subPanelCloseItem = addCloseButton(subPanel, {30, subPanel->size().height - 60}, 0, &Dressup_View::Panel_Close);
    subPanelCloseItem->setScale(0.7f);
}

MenuItem* Dressup_View::addCloseButton(Node* parent, Vec2 position, int z, void (Dressup_View::*onPress)()) {
    constexpr const char* kPicture = "Dressup_Close.png";
    Menu* menu = parent->addChild(create<Menu>(), z);
    menu->setPosition(position);
    return menu->addChild(create<MenuItem>(kPicture, kPicture, [=, this](MenuItem*) { (this->*onPress)(); }));
}

// Items count from 1 while kPlaces and places count from 0, so item 1 uses index 0. Places are
// pushed in item order, which Shelf::place relies on. A category can have at most nine items, the
// length of kPlaces.
void Dressup_View::buildShelf(int number) {
    const Category& contents = category(number);
    Layer* layer = shelf(number).layer = addChild(create<Layer>());
    layer->setX(kSlide);
    for (int item = 1; item <= std::ssize(contents.items); ++item) {
        Sprite* thumbnail = createSprite(layer, contents.thumbnail(item), kPlaces[item - 1]);
        // releaseThumbnail reads the item back from this tag.
        thumbnail->setTag(item);
        Sprite* ghost = createSprite(layer, contents.thumbnail(item), kPlaces[item - 1]);
        ghost->setOpacity(150);
        // The tick is a child of the ghost, so the point is in the ghost's own space. A ghost 120
        // wide gives x = 100, and then the item's own offset is added or, if it has none, the
        // category's.
        const Vec2 tickPoint = Vec2{ghost->size().width / 1.2f, 0} + contents.item(item).tick.value_or(contents.tick);
        Sprite* tick = addHidden(ghost, "PC_RightMark.png", tickPoint, 10);
        shelf(number).places.push_back({thumbnail, ghost, tick});
    }
}

void Dressup_View::buildMainPanel() {
    mainPanel = createSprite(this, "Dressup_MainPanel.png", {1257, 342});
    categoryMenu = addChild(create<Menu>());
    for (const int number : kCategoryNumbers) {
        const Vec2 position{1253, category(number).buttonY};
        Shelf& own = shelf(number);
        own.categoryButton = categoryMenu->addChild(
            create<MenuItem>(kButton, kButton, [=, this](MenuItem*) { MainPanel_Thumb(number); }));
        own.categoryButton->setPosition(position);
        own.categoryIcon = createSprite(this, fmt::format("Dressup_MainItem{}.png", number), position);
        own.categoryIcon->setScale(0.85f);
    }
}

// Panel, buttons and icons are separate children of the scene, so they share one move to stay
// aligned: the panel goes from 1257 to 957 and the buttons from 1253 to 953.
void Dressup_View::View_Start() {
    const Action comeIn = easeElasticOut(moveBy(0.5f, {-300, 0}), 1);
    mainPanel->run(comeIn);
    for (const Shelf& each : shelves) {
        each.categoryButton->run(comeIn);
        each.categoryIcon->run(comeIn);
    }
    playEffect("Panel Entry.mp3");
    lockTaps(1);
}

void Dressup_View::MainPanel_Thumb(int number) {
    // The menu delivers its presses without passing through onTouchesBegan, so the lock and the
    // open photo must be checked here as well.
    if (isTapLocked || isPhotoOpen) return;
    Idel_Sound_Call();
    shelf(number).categoryButton->run(pulse(0.1f, 0.9f));
    shelf(number).categoryIcon->run(pulse(0.1f, 0.75f, 0.85f));
    TapButtonSound();
    if (number == selectedCategory) closeCategory();
    else openCategory(number);
}

/// It need not wait for the tap lock, only for the open category to have slid in.
void Dressup_View::Panel_Close() {
    if (isPhotoOpen || !isShelfOpen()) return;
    Idel_Sound_Call();
    TapButtonSound();
    subPanelCloseItem->run(pulse(0.1f, 0.6f, 0.7f));
    closeCategory();
}

bool Dressup_View::isShelfOpen() {
    // selectedCategory is set as soon as opening begins, so it doesn't show that the shelf has
    // arrived. The layer's position and the panel's running actions do.
    return selectedCategory != kNoCategory && shelf(selectedCategory).isIn() && !subPanel->hasActions();
}

void Dressup_View::openCategory(int number) {
    const bool showsAnother = selectedCategory != kNoCategory;
    // Must come before Sub_UpDown1, which slides in whichever shelf is selected when it runs.
    selectCategory(number);
    if (showsAnother) {
        SubPanel_Out();
        scheduleOnce(&Dressup_View::SubPanel_In, 0.51f);
        scheduleOnce(&Dressup_View::Sub_UpDown1, 0.51f);
    } else {
        SubPanel_In();
        Sub_UpDown1();
    }
    // When switching, the new shelf arrives after 0.51 + 0.5 = 1.01 seconds; from closed it takes
    // 0.5. The lock outlasts both, so no tap can start a second slide on top.
    lockTaps(showsAnother ? 1.41f : 1.2f);
    // The first opening of a category in a visit always prompts. Later ones do so about one time
    // in three.
    if (!std::exchange(shelf(number).wasPrompted, true) || randomBelow(3) == 0) prompt(category(number).prompt);
}

void Dressup_View::closeCategory() {
    lockTaps(0.6f);
    SubPanel_Out();
    stageLayer->run(moveTo(0.3f, {0, 0}));
    selectCategory(kNoCategory);
}

void Dressup_View::selectCategory(int selected) {
    selectedCategory = selected;
    for (const int number : kCategoryNumbers) {
        const char* picture = number == selected ? kOpenButton : kButton;
        shelf(number).categoryButton->setPictures(picture, picture);
    }
}

void Dressup_View::SubPanel_In() {
    // An absolute move, unlike the panel's, so switching categories leaves the stage at -260
    // instead of pushing it further.
    stageLayer->run(moveTo(0.3f, {-260, 0}));
    playEffect("Panel Entry.mp3");
    subPanel->run(slideIn());
}

void Dressup_View::SubPanel_Out() {
    playEffect("panel Exit.mp3");
    subPanel->run(slideOut());
    for (const Shelf& each : shelves) {
        // Shelves are found by position because, when switching, selectedCategory already names
        // the new one, which is still waiting at 650.
        if (each.isIn()) each.layer->run(slideOut());
    }
}

void Dressup_View::Sub_UpDown1() { shelf(selectedCategory).layer->run(slideIn()); }

}  // namespace pomvale

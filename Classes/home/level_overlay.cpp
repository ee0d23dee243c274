/*
 * Shows the map of rooms and handles each way out of it. A touch goes to the dialog while that is
 * open, otherwise to the three buttons and then to the tiles. Leaving means adding a loading
 * screen, opening another scene or removing the overlay, and the flags in `globals` are changed
 * before that happens. `isNewDayOPen` is cleared late, by a timer, or at the latest when the
 * overlay goes.
 */
#include "home/level_overlay.h"

#include <algorithm>

#include "core/host_bridge.h"
#include "home/day_change.h"
#include "overlays/loading_screen.h"

namespace pomvale {
namespace {

struct RoomSpot {
    Vec2 tile, marker;
};

// Indexed by room - 1. The marker sits beside its tile, so that it does not hide it.
constexpr std::array<RoomSpot, kRoomCount> kRoomSpots{{
    {.tile = {744, 386}, .marker = {792, 332}},
    {.tile = {521, 411}, .marker = {462, 427}},
    {.tile = {271, 425}, .marker = {349, 356}},
    {.tile = {403, 586}, .marker = {308, 564}},
    {.tile = {514, 207}, .marker = {443, 166}},
    {.tile = {270, 221}, .marker = {259, 266}},
    {.tile = {737, 189}, .marker = {775, 128}},
}};

constexpr float kButtonScaleX = 0.85f;
// Marks the home button as pressed, after which onTouchesBegan() ignores every touch.
constexpr Opacity kPressed = 244;

void leaveLevelScreen() {
    globals.isLevelScreen = false;
    demoClass::QELPromotion_HideMoreButton();
}

void goHome() {
    demoClass::QELPromotion_HideMoreButton();
    logDebug("Main  screen Redirec");
    openHome(kMediumRing);
}

}  // namespace

ZelmoLevel::ZelmoLevel() {
    reportScreen("LevelScreen");
    globals.isLevelScreen = true;
    scheduleOnce("promotion", 0.5f, demoClass::QELPromotion_ShowMoreButton);

    setScaleY(0.9f);
    // Works against the squeeze of the overlay: 0.9 times 1.1 gives 0.99 of the full height.
    createSprite(this, "PopUp_Bg.png", kWindowCentre)->setScaleY(1.1f);
    addHouse();
    homeButton = addButton("Setting_6.png", 213);
    nextDayButton = addButton("next.png", 729);
    closeButton = addButton("close.png", 855);
    dialog = addChild(Dialog::newDay(), 10);

    enableBackKeyAfter(1);
    listenForTouches(true);
}

void ZelmoLevel::addHouse() {
    createSprite(this, "house.png", {502, 368});
    for (int room = 1; room <= kRoomCount; ++room) {
        // Added in room order, because onTouchesBegan() works out the room from the index.
        tiles.push_back(createSprite(this, fmt::format("phase{}.png", room), kRoomSpots[room - 1].tile));
    }
    marker = createSprite(this, "Level_mini_icon.png", kParked);
    placeMarker();
    tileBurst = addStoppedParticles(this, "ToolCompleteParticle.plist", kParked, 100);
}

Sprite* ZelmoLevel::addButton(std::string_view picture, float x) {
    Sprite* button = createSprite(this, picture, {x, 650});
    button->setScaleX(kButtonScaleX);
    return button;
}

void ZelmoLevel::placeMarker() {
    // Zero stands for no room. The marker is then hidden, and the next line does not read the
    // table at -1. Room 3 reads entry 2 and puts the marker at 349, 356.
    marker->setVisible(globals.LevelSmallgirl != 0);
    if (marker->isVisible()) marker->setPosition(kRoomSpots[globals.LevelSmallgirl - 1].marker);
}

bool ZelmoLevel::onTouchesBegan(Touch* touch, Event*) {
    if (homeButton->opacity() == kPressed) return true;
    if (dialog->isOpen()) answerDialog(dialog->press(touch));
    else if (isPressed(homeButton, touch)) pressHome();
    else if (isPressed(nextDayButton, touch)) pressNextDay();
    else if (isPressed(closeButton, touch)) pressClose();
    else {
        const auto tile = std::ranges::find_if(tiles, [=](Sprite* each) { return isPressed(each, touch); });
        // The first tile in the list is room 1, so an index of 3 means room 4.
        if (tile != tiles.end()) pressTile(int(tile - tiles.begin()) + 1);
    }
    return true;
}

void ZelmoLevel::pressHome() {
    homeButton->setOpacity(kPressed);
    globals.redirectHome = true;
    globals.Current_View = 0;
    leaveLevelScreen();
    homeButton->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, kButtonScaleX, 1)));
    TapSound();

    LoadingScreen* loading = addChild(create<LoadingScreen>(), 1000);
    loading->Create_PlayArea();
    loading->setScaleY(1.15f);  // Makes up for the overlay's own squeeze.
    disableInput();             // Only now, because the loading screen switches it on.
}

void ZelmoLevel::pressNextDay() {
    leaveLevelScreen();
    TapEffect(nextDayButton);
    TapSound();
    // A timer left by an earlier dismissal would clear `isNewDayOPen` while the dialog is open
    // again.
    unschedule(&ZelmoLevel::NEwDayPopVarTru);
    globals.isNewDayOPen = hasAskedForNewDay = true;
    dialog->open();
}

void ZelmoLevel::pressClose() {
    TapSound();
    close();
}

void ZelmoLevel::pressTile(int room) {
    leaveLevelScreen();
    globals.isLeveOpen = false;
    globals.FromLevelScreen = kFromMenu;
    // placeMarker() reads `LevelSmallgirl`, so this has to come before it.
    globals.LevelSmallgirl = globals.Current_View = room;

    Sprite* tile = tiles[room - 1];
    TapEffect(tile);
    playEffect("particle 1.mp3");
    tileBurst->setPosition(tile->position());
    tileBurst->restart();
    placeMarker();
    // The scene is about to change, and a second tile must not be pressed meanwhile.
    disableInput();
    openScene(createScene<LoadingScreen>, kAtOnce);
}

void ZelmoLevel::answerDialog(Dialog::Answer answer) {
    // An answer of None matches neither case, so a touch beside the buttons leaves the dialog
    // open.
    if (answer == Dialog::Answer::Close) dismissDialog(1);
    if (answer == Dialog::Answer::Done) {
        globals.isLeveOpen = globals.isNewDayOPen = false;
        beginNewDay();
    }
}

void ZelmoLevel::dismissDialog(float pauseSeconds) {
    demoClass::QELPromotion_ShowMoreButton();
    pauseInput(pauseSeconds);
    dialog->close();
    // The dialog counts as closed at once but is still shrinking for a second, and the flag stays
    // set until well after that. onExit() clears it if the overlay goes sooner.
    scheduleOnce(&ZelmoLevel::NEwDayPopVarTru, 2);
}

void ZelmoLevel::close() {
    leaveLevelScreen();
    globals.isLeveOpen = false;
    // Directly under a scene there is no room below to go back to, so home is opened. Over a room,
    // removing the overlay is enough.
    const bool isWholeScene = dynamic_cast<Scene*>(parent()) != nullptr;
    if (isWholeScene) goHome();
    else removeFromParent();
}

bool ZelmoLevel::onBackKey() {
    // Another popup is in front, so the key is turned down and nothing here changes.
    if (globals.isCommonPopup || globals.IsItemOpen || globals.IsHintPopUp) return false;
    stopAllEffects();
    if (dialog->isOpen()) dismissDialog(2);
    else if (hasAskedForNewDay) close();
    else goHome();
    return true;
}

}  // namespace pomvale

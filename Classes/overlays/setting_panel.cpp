/*
 * Draws the bar along the top and turns its touches into navigation. In a mini-game it offers just
 * the back button; in a room the same button opens the level overlay, and the star opens the
 * exchange. The star's opacity doubles as state: pressing it sets a value just short of opaque,
 * and the star ignores touches until SetOpacityStar restores it. The global popup flags hold off
 * touches while something lies on top.
 */
#include "overlays/setting_panel.h"

#include <algorithm>

#include "core/store_keys.h"
#include "engine/director.h"
#include "overlays/hint_congratulations.h"

namespace pomvale {
namespace {

constexpr Vec2 kStarPlace{950, 695};
constexpr Vec2 kBackScale{0.85f, 1};
constexpr Vec2 kStarScale{1, 1.2f};
constexpr Opacity kExchangeOpen = 254;

/// These games squeeze their layer to 0.8 of its width, which brings a button at x -50 into the corner.
constexpr std::array kSqueezedGames{kPipesGame, kToysGame, kGrillGame, kBoatRaceGame, kToiletGame, kBlocksGame};

bool isInRoom() { return globals.whichLevel == kInRoom; }

void bounce(Node* button, Vec2 rest) { button->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, rest.x, rest.y))); }

}  // namespace

SettingPanel::SettingPanel() {
    const bool isSqueezed = std::ranges::count(kSqueezedGames, globals.whichLevel) > 0;
    backButton = createSprite(this, isInRoom() ? "Setting_2.png" : "back.png", {isSqueezed ? -50.0f : 70.0f, 695});
    backButton->setScale(kBackScale.x, kBackScale.y);
    starIcon = createSprite(this, "SettingPnl_Star.png", kStarPlace);
    starIcon->setScale(kStarScale.x, kStarScale.y);

    globals.CountStar = store().getInt(keys::kStars);
    const TextStyle style{.font = "arialbd.ttf", .size = 25, .outlineColor = {81, 33, 11}, .outlineWidth = 2};
    starCounter = addChild(create<Label>("", style), 100);
    starCounter->setPosition(kStarPlace);
    starCounter->setScale(1.3f);
    setStarValue();
    // Shrinking leaves the star's opacity as it is, which onBackKey reads in a mini-game too.
    if (!isInRoom()) {
        starIcon->setScale(0);
        starCounter->setScale(0);
    }

    listenForTouches();
    enableBackKeyAfter(1);
}

void SettingPanel::setStarValue() { showBalance(store().getInt(keys::kStars)); }

// The pending action also blocks the star, since a touch needs it free of actions; fadeIn(0) then
// makes it opaque in one step.
void SettingPanel::SetOpacityStar() { starIcon->run(sequence(delay(1), fadeIn(0))); }

void SettingPanel::isItemOpenPopup() {
    globals.IsItemOpen = false;
    logDebug("Good Job");
}

/// Claims every touch, but keeps from the scene beneath only those that press a button.
bool SettingPanel::onTouchesBegan(Touch* touch, Event* event) {
    const Vec2 point = locate(touch);
    const auto* room = dynamic_cast<Decoratable*>(parent());
    if (globals.isCommonPopup || globals.isLeveOpen || (room && room->isLeavingRoom())) return true;
    bool isPressed = false;
    if (backButton->isVisible() && backButton->box().contains(point)) {
        pressBack();
        isPressed = true;
    }
    if (starIcon->box().contains(point) && !starIcon->hasActions() && starIcon->opacity() == kOpaque) {
        // pressStar comes first in the expression, or a touch that has already pressed back would
        // skip it.
        isPressed = pressStar() || isPressed;
    }
    if (isPressed) event->consume();
    return true;
}

void SettingPanel::pressBack() {
    // The one-second pause outlasts the 0.3 seconds until NaviGation, so a second tap does not
    // schedule it again.
    pauseInput(1);
    stopAllEffects();
    bounce(backButton, kBackScale);
    TapSound();
    scheduleOnce(&SettingPanel::NaviGation, 0.3f);
}

bool SettingPanel::pressStar() {
    auto* room = dynamic_cast<Decoratable*>(parent());
    if (!room) return false;
    // The touch check stops at isCommonPopup or isLeveOpen, the back key at isCommonPopup or
    // IsItemOpen, so these flags hold both off while the exchange is open.
    globals.IsItemOpen = globals.isCommonPopup = globals.isLeveOpen = true;
    TapSound();
    bounce(starIcon, kStarScale);
    starIcon->setOpacity(kExchangeOpen);
    room->Open_UpdatePopup();
    return true;
}

void SettingPanel::NaviGation() {
    // This runs 0.3 seconds after the tap, when something else may already have begun to change
    // the scene.
    if (director().isChangingScene()) return;
    if (isInRoom()) {
        addChild(catalogue.levelOverlay(), 1000);
        globals.isLeveOpen = true;
    } else if (!parent()->childByTag(Hint_Congratulations::kResultTag)) {  // Only its popup leaves a result.
        returnToRoom();
    }
}

/// Swallows a back key that comes just after the star exchange has closed.
bool SettingPanel::onBackKey() {
    // An opaque star means that no exchange has just closed, so the key is left to others. What
    // remains, with the flags clear and the star still at 254, is the second before
    // SetOpacityStar's fade.
    if (globals.isCommonPopup || globals.IsItemOpen || globals.IsHintPopUp || starIcon->opacity() == kOpaque)
        return false;
    pauseInput(1);
    logDebug("Setting Keyback");
    return true;
}

void SettingPanel::ViewComplete() {
    playEffect("Level Complete Sound.mp3");
    addParticles(this, "New_Flower_Falling.plist", {384, 1100}, 10);
    scheduleOnce(&SettingPanel::CallLevel, 3);
}

void SettingPanel::CallLevel() { openScene(catalogue.levelScene, kShortRing); }

void SettingPanel::ToolComplete(Vec2 point) {
    playEffect("PARTICLE.mp3");
    addParticles(this, "starsExplosion.plist", point);
}

void SettingPanel::ToolComplete1(Vec2 point) {
    playEffect("PARTICLE.mp3");
    addParticles(this, "successMiniGame.plist", point);
}

void SettingPanel::Button_TouchMethod(MenuItem*) {
    stopAllEffects();
    TapSound();
}

}  // namespace pomvale

/*
 * Gives scenes and overlays their shared input handling, timed locks and sound guards. A layer
 * starts with listeners that do nothing, and its constructor switches on what it needs. The locks
 * work in pairs: a call sets a state at once, and a timer undoes it later.
 */
#include "core/game_layer.h"

#include <utility>

#include "core/application.h"
#include "core/host_bridge.h"

namespace pomvale {

// Both listeners exist from the start, so the enable and disable methods can use them unchecked.
// The touch one has no handlers until listenForTouches sets them.
GameLayer::GameLayer() : touchListener(listen(TouchListener{})), firstKeyListener(addKeyListener(false)) {}

void GameLayer::reportScreen(std::string_view name) {
    GoogleAnalytics::sendScreen(fmt::format("{} : {}", kTitle, name));
}

void GameLayer::hidePromotion() {
    demoClass::QELPromotion_ShowHomeScreenPopup(false);
    demoClass::QELPromotion_HideMoreButton();
}

void GameLayer::listenForTouches(bool swallow) {
    touchListener->began = std::bind_front(&GameLayer::onTouchesBegan, this);
    touchListener->moved = std::bind_front(&GameLayer::onTouchesMoved, this);
    touchListener->ended = std::bind_front(&GameLayer::onTouchesEnded, this);
    touchListener->swallows = swallow;
}

bool GameLayer::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    return true;
}

void GameLayer::onTouchesMoved(Touch* touch, Event*) { locate(touch); }

void GameLayer::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
}

void GameLayer::logTouchPoint() const { logDebug("Vec2(POSX*{:.0f},POSY*{:.0f})", touchPoint.x, touchPoint.y); }

KeyListener* GameLayer::addKeyListener(bool enabled) {
    return listen(KeyListener{std::bind_front(&GameLayer::onKeyReleased, this), enabled});
}

// Adds a new listener that is already on, so EnableKeyBack and DisableKeyBack, which act on the
// constructor's one, leave it alone.
void GameLayer::EnabledKeyBack() { addKeyListener(true); }

void GameLayer::onKeyReleased(Key key, Event* event) {
    if (key == Key::Back && onBackKey()) event->consume();
}

void GameLayer::pauseInput(float seconds) {
    disableInput();
    scheduleOnce(&GameLayer::TouchEnable, seconds);
}

void GameLayer::Touch_Method(float seconds) {
    DisableTouch();
    // Restarts the timer: with calls of 0.4 seconds at 0 and at 0.3, touches return at 0.7, not at
    // 0.4.
    rescheduleOnce(&GameLayer::EnableTouch, seconds);
}

void GameLayer::Touch_End_MovingSprite(Node* sprite, Vec2 point) {
    // Outlasts the flight of 0.3 seconds, so this layer takes no touch before the sprite has
    // hidden.
    Touch_Method(0.4f);
    sprite->run(sequence(easeBackOut(moveTo(0.3f, point)), hideSelf()));
}

bool GameLayer::claimEffect(float seconds) {
    // The exchange sets the flag and tests its old value in one step. A refused call returns
    // before the timer, so it doesn't prolong the running claim.
    if (std::exchange(isSfx, true)) return false;
    scheduleOnce(&GameLayer::Reset_Sfx, seconds);
    return true;
}

bool GameLayer::claimVoice(float seconds) {
    if (std::exchange(isVocal, true)) return false;
    scheduleOnce(&GameLayer::Reset_Vocal, seconds);
    return true;
}

void GameLayer::playGuardedEffect(std::string_view effect, float seconds) {
    if (claimEffect(seconds)) playEffect(effect);
}

void GameLayer::playGuardedVoice(std::string_view voice, float seconds) {
    if (claimVoice(seconds)) playEffect(voice);
}

}  // namespace pomvale

/*
 * Gives the mini-games their shared popups, key handling and voice. Hints go straight to
 * addPopup(), while wins and failures pass addResult(), which lets one through and none once the
 * game is being left. The result flag set there also blocks the keys.
 */
#include "minigames/common/mini_game.h"

namespace pomvale {

MiniGame::MiniGame(GameId id, std::string_view screenName) {
    reportScreen(screenName);
    globals.whichLevel = id;
}

void MiniGame::onLeaving() {
    // Stopping the timers doesn't stop a running action from asking for a result, so addResult()
    // checks this flag as well.
    beingLeft = true;
    unscheduleAll();
}

void MiniGame::squeeze(Node* background) {
    setScaleX(kSqueeze);
    background->setScaleX(kWidening);
}

Hint_Congratulations* MiniGame::addPopup(Role role, int z) {
    Hint_Congratulations* popup = addChild(create<Hint_Congratulations>(), z);
    (popup->*role)();
    if (squeezesPopups) popup->setScaleX(kSqueeze);
    return popup;
}

Hint_Congratulations* MiniGame::addResult(Role role, int z) {
    if (resultShown || beingLeft) return nullptr;
    resultShown = true;
    return addPopup(role, z);
}

Hint_Congratulations* MiniGame::showHint(int z) { return addPopup(&Hint_Congratulations::setHint, z); }

Hint_Congratulations* MiniGame::showWin(int z) { return addResult(&Hint_Congratulations::setCongratulations, z); }

Hint_Congratulations* MiniGame::showTryAgain(int z) { return addResult(&Hint_Congratulations::setTryAgain, z); }

void MiniGame::onKeyReleased(Key key, Event* event) {
    if (!globals.IsHintPopUp && !resultShown) GameLayer::onKeyReleased(key, event);
}

bool MiniGame::leaveToRoom(RoomNumber room) {
    stopActions();
    stopAllEffects();
    openRoom(room, kShortRing);
    return true;
}

void MiniGame::restartInputPause(float seconds) {
    // Otherwise the end of the earlier pause could let touches in before the new one is over.
    unschedule(&GameLayer::TouchEnable);
    pauseInput(seconds);
}

void MiniGame::say(std::string_view voice) {
    // Only the latest voice is remembered, so it must be stopped before its id is overwritten.
    stopEffect(voiceId);
    voiceId = playEffect(voice);
}

}  // namespace pomvale

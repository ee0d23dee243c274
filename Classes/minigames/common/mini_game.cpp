#include "minigames/common/mini_game.h"

namespace pomvale {

MiniGame::MiniGame(GameId id, std::string_view screenName) {
    reportScreen(screenName);
    globals.whichLevel = id;
}

void MiniGame::onLeaving() {
    beingLeft = true;
    unscheduleAll();
}

Hint_Congratulations* MiniGame::showHint(int z) {
    Hint_Congratulations* popup = addChild(create<Hint_Congratulations>(), z);
    popup->setHint();
    return popup;
}

Hint_Congratulations* MiniGame::addResult(int z) {
    if (resultShown || beingLeft) return nullptr;
    resultShown = true;
    return addChild(create<Hint_Congratulations>(), z);
}

Hint_Congratulations* MiniGame::showWin(int z) {
    Hint_Congratulations* popup = addResult(z);
    if (popup) popup->setCongratulations();
    return popup;
}

Hint_Congratulations* MiniGame::showTryAgain(int z) {
    Hint_Congratulations* popup = addResult(z);
    if (popup) popup->setTryAgain();
    return popup;
}

void MiniGame::onKeyReleased(Key key, Event* event) {
    if (!globals.IsHintPopUp && !resultShown) GameLayer::onKeyReleased(key, event);
}

bool MiniGame::leaveToRoom(int room) {
    stopActions();
    stopAllEffects();
    openRoom(room, kShortRing);
    return true;
}

void MiniGame::restartInputPause(float seconds) {
    unschedule(&GameLayer::TouchEnable);
    pauseInput(seconds);
}

void MiniGame::say(std::string_view voice) {
    stopEffect(voiceId);
    voiceId = playEffect(voice);
}

}  // namespace pomvale

/*
 * Shows the opening picture and waits for a touch to end on the play button, which leads to the
 * home screen, while the back key is passed to the host. Input is switched off before leaving, so
 * a second tap can't open the home screen twice.
 */
#include "core/splash_activity.h"

#include "core/host_bridge.h"

namespace pomvale {

SplashActivity::SplashActivity() {
    globals.isMainScreen = true;
    enableInput();
    demoClass::QELPromotion_HideMoreButton();
    createSprite(this, "splash_quorvix_landscape.png", kWindowCentre);
    playButton = createSprite(this, "play_portrait.png", {538, 203});
    listenForTouches();
    enableBackKeyAfter(1);
}

void SplashActivity::onTouchesEnded(Touch* touch, Event*) {
    if (!playButton->box().contains(locate(touch))) return;
    disableInput();  // The home screen switches it on again.
    TapSound();
    openHome(kAtOnce);
}

bool SplashActivity::onBackKey() {
    demoClass::getInstance();
    return true;
}

}  // namespace pomvale

/*
 * Shows a timed loading picture and then chooses the next scene. The constructor starts a chain in
 * which Create_PlayArea schedules LoadAnimation and that schedules Redirect, so the bar measures
 * time and not real progress. The destination comes from the globals, which must be set before the
 * chain ends.
 */
#include "overlays/loading_screen.h"

#include <utility>

#include "engine/progress_bar.h"

namespace pomvale {

LoadingScreen::LoadingScreen() {
    reportScreen("LoadingScreen");
    hidePromotion();
    Create_PlayArea();
    enableBackKeyAfter(2);
    listenForTouches();
    enableInput();
}

void LoadingScreen::Create_PlayArea() {
    curtain = createSprite(this, "Loading_bg.png", {kWindowCentre.x, kWindow.height});
    curtain->setAnchor({0.5f, 1});
    // The anchor is at the top edge, so growing from zero height unrolls the curtain downwards.
    curtain->setScaleY(0);
    curtain->run(easeBackOut(scaleTo(0.7f, 1)));
    createSprite(curtain, "LoadingImage_1.png", curtain->size().centre());
    scheduleOnce(&LoadingScreen::LoadAnimation, 3.5f);
}

void LoadingScreen::LoadAnimation() {
    constexpr float kFillSeconds = 2;
    ProgressBar* bar = addChild(create<ProgressBar>("LoadingImage_2.png", Vec2{1, 0}, Vec2{0, 1}), 100);
    bar->setPosition(curtain->size().centre());
    bar->run(progressTo(kFillSeconds, 100));
    scheduleOnce(&LoadingScreen::Redirect, kFillSeconds);
}

void LoadingScreen::Redirect() {
    stopAllEffects();
    // The first match wins. exchange() clears a one-time request as it is read, so it can't steer
    // the next loading screen too.
    if (std::exchange(globals.IsPhaseRedirect, false)) openGame(globals.whichLevel, kLongRing);
    else if (globals.redirectHome) openHome(kLongRing);
    else if (globals.Current_View >= 1 && globals.Current_View <= kRoomCount) openRoom(globals.Current_View, kLongRing);
    else if (std::exchange(globals.IsSubLevelOPn, false)) openRoom(1, kLongRing);
    else openHome(kLongRing);
}

bool LoadingScreen::onBackKey() {
    DisableTouch();
    DisableKeyBack();
    stopAllEffects();
    return true;
}

}  // namespace pomvale

/*
 * Opens the application with two scenes in a row: the splash constructor only sets a one-second
 * timer, whose callback replaces it with HelloWorld, where the close button ends the director.
 */
#include "core/toolkit/starter_scenes.h"

#include "core/host_bridge.h"
#include "engine/director.h"
#include "engine/menu.h"

namespace pomvale {

SplashScreen::SplashScreen() {
    demoClass::QELPromotion_HideMoreButton();
    createSprite(this, "Splash.png", kWindowCentre);
    scheduleOnce(&SplashScreen::RunMyScene, 1);
}

void SplashScreen::RunMyScene() { openScene(createScene<HelloWorld>, kAtOnce); }

HelloWorld::HelloWorld() {
    MenuItem* close =
        create<MenuItem>("CloseNormal.png", "CloseSelected.png", [this](MenuItem*) { menuCloseCallback(); });
    // Half the button's size keeps it wholly inside the corner: 40 by 40 gives a y of 20.
    close->setPosition({kWindow.width - close->size().width / 2, close->size().height / 2});
    addChild(create<Menu>(), 1)->addChild(close);

    Label* greeting = addChild(create<Label>("Hello World", TextStyle{.font = "fonts/Marker Felt.ttf", .size = 24}), 1);
    greeting->setPosition({kWindowCentre.x, kWindow.height - greeting->size().height});
    createSprite(this, "HelloWorld.png", kWindowCentre);
}

void HelloWorld::menuCloseCallback() { director().end(); }

}  // namespace pomvale

/*
 * Runs the home screen from the reset of the shared navigation flags to the handover to the
 * loading screen. The constructor builds the scenery and starts the timers; after that, a touch
 * passes one gate and goes to the first button, figure or title that it hits. Voices and music are
 * each kept as 0 or 1 in `globals`, and showSwitches() derives the button pictures from them.
 * play() stops the timers before it leaves.
 */
#include "home/home_screen.h"

#include "core/host_bridge.h"
#include "engine/director.h"
#include "engine/render_texture.h"
#include "home/day_plan.h"
#include "overlays/loading_screen.h"

namespace pomvale {
namespace {

constexpr const char* kJingle = "pomvale (2).mp3";
// Hardly differs from opaque to the eye, but makes onTouchesBegan() turn away every touch after
// play().
constexpr Opacity kPressed = 254;

void resetNavigation() {
    globals.whichLevel = kHomeScreen;
    globals.FromLevelScreen = kFromMenu;
    globals.redirectHome = globals.isLeveOpen = globals.isCommonPopup = globals.IsHintPopUp = false;
    globals.layer_scroll = false;
}

}  // namespace

ZIVUDUZOVERIZIV::ZIVUDUZOVERIZIV() {
    demoClass::QELPromotion_HideMoreButton();
    reportScreen("Main Screen");
    resetNavigation();
    pauseInput(4);
    particles = addChild(create<ParticleSetup>(), 100);
    drawDayPlan(kAllChores);
    addScenery();
    // Needs the buttons that addScenery() creates.
    showSwitches();

    schedule(&ZIVUDUZOVERIZIV::idleCharacters, 1);
    // Keeps the button hidden until ScreenPopup() stops this timer, 4 seconds in, and shows it.
    schedule(&ZIVUDUZOVERIZIV::hideMoreAppp);
    scheduleOnce(&ZIVUDUZOVERIZIV::ScreenPopup, 4);
    scheduleOnce(&ZIVUDUZOVERIZIV::musicStart, 1);
    enableBackKeyAfter(1);
    listenForTouches();
}

void ZIVUDUZOVERIZIV::musicStart() {
    audio().stopMusic();
    // The track starts even when music is switched off, because switchMusic() changes the volume
    // and starts nothing.
    audio().playMusic("main music.mp3");
    playEffect(kJingle);
    if (globals.music == 1) audio().setMusicVolume(1);
}

void ZIVUDUZOVERIZIV::hideMoreAppp() { demoClass::QELPromotion_HideMoreButton(); }

void ZIVUDUZOVERIZIV::ScreenPopup() {
    unschedule(&ZIVUDUZOVERIZIV::hideMoreAppp);
    demoClass::QELPromotion_ShowHomeScreenPopup(true);
    globals.isMainScreen = true;
    demoClass::QELPromotion_ShowMoreButton();
}

void ZIVUDUZOVERIZIV::idleCharacters() {
    for (HomeCharacter* character : {girl, pumpkinBoy, boy}) character->idle();
}

bool ZIVUDUZOVERIZIV::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 point = locate(touch);
    // The house is busy during its entrance and while the girl or the pumpkin boy answers a tap.
    // The play button is not opaque before it has faded in, nor after it was pressed.
    if (house->hasActions() || playButton->opacity() != kOpaque) return true;

    if (playButton->box().contains(point)) play();
    else if (shareButton->box().contains(point)) share();
    else if (voiceButton->box().contains(point)) switchVoices();
    else if (musicButton->box().contains(point)) switchMusic();
    else if (girl->canBeTappedAt(point)) tapCharacter(girl, house);
    else if (pumpkinBoy->canBeTappedAt(point)) tapCharacter(pumpkinBoy, house);
    else if (boy->canBeTappedAt(point)) tapCharacter(boy, boy);
    else if (title->hitBox().contains(point)) tapTitle();
    return true;
}

bool ZIVUDUZOVERIZIV::onBackKey() {
    stopAllEffects();
    demoClass::getInstance();
    return true;
}

void ZIVUDUZOVERIZIV::play() {
    // Also drops a ScreenPopup() still to come, which would show the button again and set
    // `isMainScreen`.
    unscheduleAll();
    globals.isMainScreen = globals.IsPhaseRedirect = globals.isLeveOpen = false;
    globals.Current_View = 1;
    globals.IsSubLevelOPn = true;
    stopAllEffects();
    demoClass::QELPromotion_HideMoreButton();

    particles->ResetParticle(false, playButton->position(), 0);
    playButton->run(sequence(scaleTo(0.2f, 1.2f), restingShape(0.2f)));
    playButton->setOpacity(kPressed);
    addChild(create<LoadingScreen>(), 1000);
    disableInput();  // Only now, because the loading screen switches it on.
}

void ZIVUDUZOVERIZIV::share() {
    pauseInput(2);
    TapSound();
    shareButton->run(sequence(scaleTo(0.2f, 1.2f), restingShape(0.2f)));
    graphics().trimCache();

    demoClass::QELPromotion_HideMoreButton();
    // The sheet opens only if a picture was written. The button comes back either way.
    if (savePicture()) demoClass::Open_Share_Sheet();
    demoClass::QELPromotion_ShowMoreButton();
}

/// The screen at its full height, whatever a banner takes, and without its buttons.
bool ZIVUDUZOVERIZIV::savePicture() {
    const std::array buttons{playButton, shareButton, voiceButton, musicButton};
    auto* picture = create<RenderTexture>();
    // The scene is normally squeezed by `ScalePixels`. The squeeze and the buttons must be
    // restored before returning, whether or not the photo gets written.
    director().scene()->setScaleY(1);
    for (Sprite* button : buttons) button->hide();
    picture->paint(*this);
    for (Sprite* button : buttons) button->show();
    director().scene()->setScaleY(globals.ScalePixels / 100);
    return writePhoto(*picture, "The picture could not be saved");
}

void ZIVUDUZOVERIZIV::switchVoices() {
    TapSound();
    // Swaps 0 and 1. The value must be one of them: a 2 would become -1.
    globals.effects = 1 - globals.effects;
    audio().setEffectsVolume(float(globals.effects));
    showSwitches();
}

void ZIVUDUZOVERIZIV::switchMusic() {
    TapSound();
    globals.music = 1 - globals.music;
    audio().setMusicVolume(float(globals.music));
    showSwitches();
}

void ZIVUDUZOVERIZIV::showSwitches() {
    voiceButton->setPicture(globals.effects == 1 ? "vocal-on.png" : "vocal-off.png");
    musicButton->setPicture(globals.music == 1 ? "sound-on.png" : "sound-off.png");
}

void ZIVUDUZOVERIZIV::tapCharacter(HomeCharacter* character, Node* keptBusy) {
    // Must come before the delay, since it stops the figure's actions and would end the delay too
    // when the boy himself is kept busy. The boy's delay only holds back his idle moves, while one
    // on the house closes the whole screen.
    character->answerTap();
    keptBusy->run(delay(2.16f));
}

void ZIVUDUZOVERIZIV::tapTitle() {
    // Outlasts the hops, which take 5 seconds.
    pauseInput(6);
    title->hop();
    playEffect(kJingle);
}

}  // namespace pomvale

/*
 * Runs the mixer while the child holds its switch. readyMixer closes the head and draws attention
 * to the switch, pressSwitch starts the beater and the bar, and stopMixer halts both and judges
 * the result: a full enough bar leads to mixtureComplete and the bowl step, and otherwise the bar
 * drains and the switch must be pressed again.
 */
#include "minigames/kitchen/cupcakes/cupcake_phase.h"

namespace pomvale {
namespace {

using namespace cupcake_layout;

constexpr const char* kSwitchOn = "CupCake_MixtureSwitchOn.png";
constexpr const char* kSwitchOff = "CupCake_MixtureSwitchOff.png";
/// The percentage at which the bar's star stands.
constexpr float kMixedEnough = 73;

}  // namespace

void CupCakePhase::openMixer(float wait, float soundWait) {
    mixerHead->run(sequence(delay(wait), easeBackOut(rotateTo(1, -70))));
    playAfter(soundWait, "Mixer Lead Open.mp3");
}

void CupCakePhase::readyMixer() {
    stepIndex = Step::Mixer;
    sayAfter(3, "Switch it on.mp3");
    mixerHead->run(sequence(delay(2), rotateTo(1, 0)));
    mixerHead->run(soundAfter(2, "Mixer Lead Close.mp3", 1));
    mixerSwitch->run(
        forever(sequence(delay(2), CCImageChange(kSwitchOn, 0.5f), delay(0.1f), CCImageChange(kSwitchOff, 0.5f))));
    hintAnimation->BlinkHint(kSwitchHint, 3, 6);
    for (Sprite* part : {mixBarBack, mixBarStar}) part->run(sequence(delay(3), showSelf()));
}

void CupCakePhase::pressSwitch() {
    // The switch's position is relative to mixerLayer, so the touch is converted to that layer
    // first.
    if (!isOn(mixerSwitch, mixerLayer->fromWindow(toWindow(touchPoint)))) return;
    // Ends the endless blinking from readyMixer, which would otherwise keep changing the picture
    // set by switchMixer.
    mixerSwitch->stopActions();
    switchMixer(true);
    voiceId = loopEffect("Mixer Run sound.mp3");  // Like a voice, it is cut off by the next one.
    hintAnimation->HideHint();
    mixerBeater->run(forever(animate(numbered("CupCake_Mixture_Anim_{}.png", 1, 4), 0.02f)));
    mixBar->run(progressTo(3, 100));
    scheduleOnce(&CupCakePhase::vibrateMixerEffect, 1.5f);
}

void CupCakePhase::switchMixer(bool on) {
    isMixerOn = on;
    playEffect("mixer on off.mp3");
    mixerSwitch->setPicture(on ? kSwitchOn : kSwitchOff);
    mixerSwitchTop->setPicture(on ? "CupCake_MixtureSwitchOn2.png" : "CupCake_MixtureSwitchOff2.png");
}

void CupCakePhase::vibrateMixerEffect() {
    mixerLayer->run(forever(sequence(moveTo(0.07f, {4, 0}), moveTo(0.07f, {-4, 0}))));
}

/// A finger that slides off the switch, rather than letting go, loses even a full bar.
void CupCakePhase::stopMixer(bool letGo) {
    switchMixer(false);
    stopSfxAudio();
    // Without this, a press shorter than 1.5 s would set the stopped mixer shaking.
    unschedule(&CupCakePhase::vibrateMixerEffect);
    hintAnimation->BlinkHint(kSwitchHint);
    mixerBeater->stopActions();
    mixBar->stopActions();
    mixerLayer->stopActions();
    mixerLayer->setPosition({});

    // From empty, the bar gains 100 / 3 a second and passes 73 after about 2.2 s.
    if (letGo && mixBar->percentage() > kMixedEnough) mixtureComplete();
    else mixBar->run(progressTo(0.3f, 0));
}

void CupCakePhase::mixtureComplete() {
    stepIndex = Step::Bowl;
    playEffect("mixer on off.mp3");
    sayAfter(1, "Pore the frosting in the cone.mp3");
    creamCone->hide();
    // The hidden cone travels too, so that both stay at one place.
    for (Sprite* cone : {creamCone, creamConeOpen}) cone->run(easeBackOut(moveTo(1, {897, 352})));
    particleSetup->ResetParticle(false, {485, 215}, 0.1f);
    pointToCone(1);
    mixBar->hide();
    mixBarBack->hide();
    mixBarStar->hide();
    openMixer(0, 0.1f);
}

}  // namespace pomvale

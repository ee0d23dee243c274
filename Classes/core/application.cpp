/*
 * Starts the game's shared state and reacts when the window goes to the background or returns. The
 * launch resets the globals, settles language, balance, texts and screen class, and only then
 * pushes the splash scene, so that scene finds everything in place.
 */
#include "core/application.h"

#include <algorithm>

#include "core/banner.h"
#include "core/globals.h"
#include "core/host_bridge.h"
#include "core/skeleton_cache.h"
#include "core/splash_activity.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "engine/director.h"

namespace pomvale {
namespace {

struct Phone {
    Size landscape;
    bool isTall;
};

constexpr std::array kPhones{
    Phone{{568, 320}, false},
    Phone{{1136, 640}, false},
    Phone{{1334, 750}, true},
    Phone{{2208, 1242}, true},
};

// Looks for an exact match with a known phone, in either orientation. A surface of 640x1136 is
// turned to 1136x640 and matches, so My_ScreenSize becomes 320x480 and isIphone6 stays false. A
// size that is not in the table gets kWindow, turned the same way.
void classifyScreen(Size surface) {
    const bool isPortrait = surface.width < surface.height;
    const auto oriented = [=](Size size) { return isPortrait ? Size{size.height, size.width} : size; };
    const auto phone = std::ranges::find(kPhones, oriented(surface), &Phone::landscape);

    globals.GlobalSizeX = surface.width;
    globals.GlobalSizeY = surface.height;
    globals.My_ScreenSize = oriented(phone == kPhones.end() ? kWindow : Size{480, 320});
    globals.isIphone6 = phone != kPhones.end() && phone->isTall;
}

void forceCompactLayout() {
    globals.isIphone5 = true;
    globals.I5_Width = globals.I5_Height = 44;
    globals.I5Height = 110;
    globals.BtnScaleY = 0.8f;
    // Reads isIphone6, so classifyScreen must have run before.
    globals.scaleY = globals.isIphone6 ? 0.78f : 0.82f;
}

// Runs its body once per saved game, so later launches keep the stored stars.
void openFirstBalance() {
    if (store().getBool(keys::kHasRunBefore)) return;
    store().set(keys::kHasRunBefore, true);
    store().save(keys::kStars, globals.CountStar);
}

}  // namespace

void launch(const LaunchSetup& setup) {
    // Must come first, as it would wipe whatever the later steps put in the globals.
    globals = {};
    settleLanguage();
    demoClass::My_LanguageCodeIs(kEnglish);
    resetSkeletonCache();
    openFirstBalance();
    loadTexts();
    classifyScreen(setup.surface);
    resetBanner();
    GoogleAnalytics::setTrackerWithTrackingId(setup.trackingId);
    forceCompactLayout();
    director().pushScene(createScene<SplashActivity>());
}

void enterBackground() {
    director().setPaused(true);
    audio().setEffectsPaused(true);
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void enterForeground() {
    director().setPaused(false);
    audio().setEffectsPaused(false);
    // The background mutes without touching the switches, so a sound that the player turned off
    // stays at volume 0.
    if (globals.music == 1) audio().setMusicVolume(1);
    if (globals.effects == 1) audio().setEffectsVolume(1);
}

}  // namespace pomvale

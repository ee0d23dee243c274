/*
 * Squeezes scenes to leave room for a banner, and carries that scale from scene to scene through
 * the store. A squeeze saves its scale, and the director's hook gives it to the scene that
 * replaces the running one.
 */
#include "core/banner.h"

#include "core/globals.h"
#include "core/prelude.h"
#include "core/store_keys.h"
#include "engine/director.h"

namespace pomvale {
namespace {

void passScaleOn(Director::Change change, Scene* running, Scene& next) {
    const bool replaces = change == Director::Change::Replace;
    if (!replaces && !store().getBool(keys::kBannerShows)) return;
    if (running) {
        // A squeeze still under way would otherwise go on changing the scale that the next line
        // resets.
        running->stopActions();
        running->setScaleY(1);
    }
    if (replaces) next.setScaleY(store().getFloat(keys::kSceneScale));
    else if (store().getBool(keys::kBannerLoaded)) next.setScaleY(store().getFloat(keys::kPushedSceneScale));
}

}  // namespace

void resetBanner() {
    store().set(keys::kPushedSceneScale, 1.0);
    store().set(keys::kSceneScale, 1.0);
    store().save(keys::kBannerAtBottom, true);
    director().onSceneRequested = passScaleOn;
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().scene();
    if (!scene) return;
    const float scale = globals.ScalePixels / 100;
    // The anchor is the edge that stays put: with the banner at the bottom, the scene keeps its
    // top and shrinks upwards. A ScalePixels of 90 gives a scale of 0.9.
    scene->setAnchor({0.5f, store().getBool(keys::kBannerAtBottom) ? 1.0f : 0.0f});
    logDebug("Scale : {:f}", scale);
    if (scene->scaleY() == scale) return;

    scene->setScaleY(1);
    scene->run(scaleTo(0.5f, 1, scale));
    store().save(keys::kSceneScale, double(scale));
}

}  // namespace pomvale

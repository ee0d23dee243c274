/*
 * Sets up the germs and runs the spraying step. setGerms gives every place a random model and
 * keeps its number as the tag, through which modelOf later finds the sizes and the animation name.
 * A germ's opacity doubles as its life flag: at kKilled it can no longer be hit and its ring stays
 * hidden. dragSpray tests the germs at each move, and when none is alive it calls finishSpraying,
 * which moves phase on to the brush. Beaten germs stay in the water until the handle is pulled.
 */
#include <algorithm>

#include "minigames/cleaning/toilet/toilet_view.h"

namespace pomvale {
namespace {

using namespace toilet_layout;

// The defaults serve three of the five models. The other two override what their skeletons need,
// such as the lower-case animation name of the first.
struct GermModel {
    float scale = 0.6f;
    float ringHeight = 40;
    float ringSmall = 0.3f, ringLarge = 0.8f;
    const char* sadAnimation = "Sad";
    std::array<float, 4> bounce{0.7f, 0.5f, 0.7f, 0.6f};  ///< The scales that a hit takes it through.
    float beatenScale = 0.3f;
};

// The order is tied to the file names: entry 0 belongs to Germs_1. Adding an entry also widens the
// random choice in setGerms, so a skeleton with the next number must exist.
constexpr std::array kModels{
    GermModel{.ringHeight = 60, .ringSmall = 0.5f, .ringLarge = 1, .sadAnimation = "sad"},
    GermModel{},
    GermModel{},
    GermModel{.scale = 0.15f,
              .ringHeight = 120,
              .ringSmall = 1,
              .ringLarge = 3,
              .bounce = {0.16f, 0.14f, 0.16f, 0.14f},
              .beatenScale = 0.15f},
    GermModel{},
};

// The tag must already be set to 1 or more; a tag of 0 would wrap round to a huge index.
const GermModel& modelOf(const Node* germ) { return kModels[std::size_t(germ->tag() - 1)]; }

/// What the spray must touch.
Rect weakSpot(const Node* germ) {
    const Vec2 centre = germ->box().centre();
    return {centre.x, centre.y, 20, 20};
}

// Gives x from 499 to 605 and y from 280 to 361.
Vec2 randomSpotInWater() { return {float(499 + randomBelow(107)), float(280 + randomBelow(82))}; }

}  // namespace

void ToiletView::setGerms() {
    for (std::size_t i = 0; i < germs.size(); ++i) {
        const int number = randomBelow(int(kModels.size())) + 1;
        SkeletonAnimation* germ = germs[i] = addSkeleton(this, fmt::format("Germs_{}", number), kGerms[i].place, 100);
        germ->setTag(number);
        const GermModel& model = modelOf(germ);
        germ->setScale(model.scale);
        germ->setAnimation(kCharacterTrack, "Idle");

        // As a child, the ring shrinks with its germ, so small germs need large ring scales: 0.6 *
        // 0.8 = 0.48 for a default model, 0.15 * 3 = 0.45 for the smallest.
        germRings[i] = createSprite(germ, "Common_Indication_Round.png", {0, model.ringHeight});
        germRings[i]->run(ringPulse(model.ringSmall, model.ringLarge));
        germRings[i]->hide();
    }
    idealGermsAnim();
}

/// Neighbours blink in turn.
void ToiletView::idealGermsAnim() {
    for (std::size_t i = 0; i < germs.size(); ++i) {
        germs[i]->addAnimation(kCharacterTrack, i % 2 == 0 ? "Idle_EB" : "Idle");
        germs[i]->addAnimation(kCharacterTrack, i % 2 == 0 ? "Idle" : "Idle_EB");
    }
    // The next round hangs on background's actions, so stopping those would end the blinking of
    // all the germs.
    background->run(sequence(delay(2.66f), call(this, &ToiletView::idealGermsAnim)));
}

void ToiletView::takeSpray() {
    sprayHeld = true;
    toolReady = false;
    traySpray->stopActions();
    takeFromTray(traySpray, saidKillGerms, "Kill the jerms.mp3");
    spray->show();
    spray->setPosition(touchPoint + Vec2{0, 50});
    contactMarker->setScale(0.3f);
    for (std::size_t i = 0; i < germs.size(); ++i) germRings[i]->setVisible(germs[i]->opacity() != kKilled);
}

void ToiletView::dragSpray() {
    spray->setPosition(touchPoint + Vec2{0, 50});
    contactMarker->setPosition(spray->position() + Vec2{-110, 70});
    spray->setZ(kToolInHandZ);
    settingPanel->HideUI();

    const auto isAlive = [](const Node* germ) { return germ->opacity() != kKilled; };
    const auto isHit = [&](const Node* germ) { return isAlive(germ) && contactMarker->box().overlaps(weakSpot(germ)); };
    // At most one germ is hit per move, the first living one in the order of the array.
    const auto hit = std::ranges::find_if(germs, isHit);
    if (hit != germs.end()) killGerm(std::size_t(hit - germs.begin()));
    if (std::ranges::none_of(germs, isAlive)) finishSpraying();
}

void ToiletView::killGerm(std::size_t index) {
    SkeletonAnimation* germ = germs[index];
    const GermModel& model = modelOf(germ);
    germRings[index]->hide();
    germ->setAnimation(kCharacterTrack, model.sadAnimation, true);
    // The germ counts as dead at once, although its bounce and fall still take 1 + 4 * 0.2 + 0.5 =
    // 2.3 seconds.
    germ->setOpacity(kKilled);

    settingPanel->ShowUI();
    SprayParticle();
    sprayCloud->show();
    sprayCloud->run(sequence(delay(0.2f), hideSelf()));
    // Hung on traySpray, so that stopping its actions, as takeSpray and finishSpraying do, also
    // calls this off.
    traySpray->run(sequence(delay(2), call(this, &ToiletView::setTool2Effect)));

    std::vector<Action> bounce;
    for (const float scale : model.bounce) bounce.push_back(scaleTo(0.2f, scale));
    germ->run(sequence(delay(1), sequence(bounce), call(this, &ToiletView::KillGermsSound),
                       spawn(moveTo(0.5f, randomSpotInWater()), scaleTo(0.5f, model.beatenScale))));
}

void ToiletView::returnSpray() {
    sprayHeld = false;
    returnToTray(spray, sprayInTray(), traySpray, sprayInTray());
    setTool2Effect();
    for (Sprite* ring : germRings) ring->hide();
}

void ToiletView::finishSpraying() {
    playEffect("Nice.mp3");
    // This ends the calls to dragSpray, so the finish runs once, and keeps the lifted finger from
    // calling returnSpray.
    sprayHeld = false;
    // Must be set before CallEventComplet runs at the end of the sequence below, as that offers
    // the tool of the current phase.
    phase = Phase::Brush;
    park(contactMarker);
    traySpray->stopActions();
    particleSetup->ResetParticle(false, outwards({558, 282}), 1);
    spray->run(sequence(delay(1), leaveFor({912, 349}), call(this, &ToiletView::setVocal),
                        call(this, &ToiletView::setToolEnable), delay(2.5f),
                        call(this, &ToiletView::CallEventComplet)));
}

}  // namespace pomvale

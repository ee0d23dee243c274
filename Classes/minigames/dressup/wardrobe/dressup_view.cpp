/*
 * Builds the dress-up scene in its constructor and handles leaving it. The stored outfit is loaded
 * before the girl is built, so that she can be dressed from it. Taps stay locked at first:
 * startPlay runs after a second, greets the player and schedules the main panel's entry, and that
 * entry sets the timer which lifts the lock. The back button and the back key both store the
 * outfit before going to the bedroom.
 */
#include "minigames/dressup/wardrobe/dressup_view.h"

#include "core/outfit.h"

namespace pomvale {
namespace {

// Shared by the carpet and the skeleton, so that she stays on the carpet if the point moves.
constexpr Vec2 kGirlsFeet{504, 137};

}  // namespace

Dressup_View::Dressup_View() : MiniGame(kDressUpGame, "Dressup") {
    hidePromotion();
    buildStage();
    addParticles(this, "Light_Particle.plist", {});
    backButton = createSprite(this, "back.png", {53, 709}, 99);
    cameraButton = createSprite(this, "Camera.png", {53, 609}, 99);
    buildPhotoFrame();

    buildSubPanel();
    for (const int category : wardrobe::kCategoryNumbers) buildShelf(category);
    buildMainPanel();

    loadOutfit();
    buildGirl();

    scheduleOnce(&Dressup_View::startPlay, 1);
    enableBackKeyAfter(1);
    listenForTouches();
}

void Dressup_View::buildStage() {
    stageLayer = addChild(create<Layer>());
    particleLayer = stageLayer->addChild(create<ParticleSetup>(), 101);
    createSprite(stageLayer, "Dressup_Background.png", {640, 384});
    createSprite(stageLayer, "Dressup_Light.png", {506, 460});
    createSprite(stageLayer, "Dressup_BackgroundCarpet.png", kGirlsFeet, 1);
    diceButton = createSprite(stageLayer, "Dressup_Dies.png", {507, 51}, 2);

    particle_EventComplete = addParticles(stageLayer, "ToolCompleteParticle.plist", {}, 10);
    particle_EventComplete->setGlobalZ(15);
    particle_EventComplete->hide();
}

void Dressup_View::buildGirl() {
    girlSkeleton = addSkeleton(stageLayer, "Girl", kGirlsFeet, 5);
    girlSkeleton->setScale(0.77f);
    girlSkeleton->setAnimation(kCharacterTrack, "Idle");
    girlSkeleton->addAnimation(kCharacterTrack, "Idle_EB");
    createSprite(girlSkeleton, "ph4_v1_sahdow.png", {0, 20}, -1)->setScale(1.8f);
    PrintAllSlots(girlSkeleton);
    Hide_Slots();
    Maintain_Dress();
    keepIdling();
}

void Dressup_View::pressBack() {
    // onTouchesBegan checks this flag, so a second tap during the button's pulse doesn't start
    // another exit.
    isBackPressed = true;
    storeOutfit();
    unschedule(&Dressup_View::Idel_Sound);
    stopAllEffects();
    TapSound();
    backButton->run(sequence(pulse(0.1f, 0.95f), call(this, &Dressup_View::Replace_Level)));
}

void Dressup_View::Replace_Level() {
    disableInput();
    leaveToRoom(kBedroom);
}

bool Dressup_View::onBackKey() {
    pauseInput(1);
    // isPhotoOpen is set from the camera's press on, so the key also cancels a photo whose button
    // is still pulsing.
    if (isPhotoOpen) {
        stopAllEffects();
        Close_Action();
        return true;
    }
    storeOutfit();
    return leaveToRoom(kBedroom);
}

}  // namespace pomvale

/*
 * Builds the fish-tank scene and leads the child from step to step. checkViewStart schedules the
 * first setNewTool, which moves currentStep on and sends in the tool or panel for it. The code of
 * each step then reports its end to finishStep, which schedules setNewTool again after a pause.
 * Feeding is the exception: it ends in its own way and goes on to ViewComplete. isStepOpen is true
 * from the arrival of a step until its work is done.
 */
#include "minigames/water/fish_tank/aquarium_clean_view.h"

namespace pomvale {

using namespace tank_layout;

AquariumCleanView::AquariumCleanView() : MiniGame(kFishTankGame, "AquariumCleanView") {
    hidePromotion();
    globals.isViewStart = true;
    particleLayer = addBursts(100);
    addSettingPanel();
    squeezePopups();
    showHint();

    background = createSprite(this, "AquariumClean_I_phone.png", kWindowCentre);
    buildTools();
    buildPanel();
    buildTank();
    buildWater();
    buildDirt();
    bubbleParticle = addStoppedParticles(this, "bubbleIPHONE.plist", kParked, 45);
    pipeParticle = addStoppedParticles(this, "waterPipeIPHONE.plist", kParked, 45);
    // One above the can, the same distance that setCanZ keeps when the can changes depth.
    foodParticle = addStoppedParticles(this, "foodFromCanIPHONE.plist", kParked, kLooseZ + 1);
    buildGuideHand();

    enableBackKeyAfter(1);
    listenForTouches();
}

void AquariumCleanView::buildTools() {
    toolHand = createSprite(this, "Iron_Hand.png", kHandAway, 45);
    // With the can, the hand reaches further in than its own sleeve is long.
    createSprite(toolHand, "AquariumClean_Sleeve.png", {210, 52});

    // Each tool waits at its away() place, from which bringTool slides it to its home.
    const auto addTool = [this](const ToolSpot& spot) {
        Sprite* tool = createSprite(this, spot.picture, spot.away(), kLooseZ);
        tool->setAnchor(spot.anchor);
        return tool;
    };
    brush = addTool(kBrush);
    pipe = addTool(kPipe);
    pipe->setFlippedX(true);
    can = addTool(kCan);
}

void AquariumCleanView::buildTank() {
    // Serves two steps: it is also the target at which dragCan aims the spout.
    pipeDummy = createSprite(this, "pipeDummy.png", kMarker, -1);
    tank = createSprite(this, "AquariumClean_fishbowl_1.png", kTank);
    createSprite(this, "AquariumClean_fishbowl_2.png", kFloor);
    frontGlass = createSprite(this, "AquariumClean_fishbowl_5.png", {487, 274}, kGlassZ);
}

void AquariumCleanView::buildGuideHand() {
    guideHand = addTransparent(this, "Common_Indication_Hand.png", {805, 532}, 100);
    guideHand->setScale(0.8f);
    guideHand->setRotation(-120);
    // The moves add up to zero, from 805 to 905, 705 and back to 805, so the loop does not drift.
    guideHand->run(forever(sequence(moveBy(0.5f, {100, 0}), moveBy(1, {-200, 0}), moveBy(0.5f, {100, 0}))));
}

void AquariumCleanView::checkViewStart() {
    globals.isViewStart = false;
    scheduleOnce(&AquariumCleanView::startingVocal, 0.1f);
    scheduleOnce(&AquariumCleanView::setNewTool, 4.5f);
}

// Touches come on about 1.9 seconds after the start, well before the first tool at 4.5.
void AquariumCleanView::startingVocal() { scheduleOnce(&GameLayer::TouchEnable, 1.8f); }

void AquariumCleanView::setNewTool() {
    // Tries again on the next frame while the hand is still moving. The moves below are relative,
    // so they must start from where it comes to rest.
    if (toolHand->hasActions()) return scheduleOnce(&AquariumCleanView::setNewTool, 0);

    // Relies on the enum listing the steps in the order of play, with None just before the first.
    // A new step must go in at its proper place there.
    currentStep = Step(int(currentStep) + 1);
    isStepOpen = true;
    // Must come before the switch, or it would cut off the voice that explains the new step.
    stopAllEffects();
    background->run(panelSoundAfter(0.3f));
    settingPanel->ShowUI();

    switch (currentStep) {
        case Step::Brush:
            playEffect("Use the brush to clean the tank.mp3");
            toolHand->run(moveBy(0.5f, {-160, 0}));
            return bringTool(brush, kBrush);
        case Step::Water: playEffect("Fill the water.mp3"); return bringTool(pipe, kPipe);
        case Step::Items: say("Add the items into the aquerium.mp3"); return bringItems();
        case Step::Fish: say("Put the fishes into the tank.mp3"); return bringFish();
        case Step::Food:
            say("Feed the fish.mp3");
            toolHand->run(moveBy(0.5f, {-280, 0}));
            return bringTool(can, kCan);
        // Not reached in play, as the step has just been raised past None.
        case Step::None: return;
    }
}

void AquariumCleanView::bringTool(Sprite* tool, const ToolSpot& spot) {
    tool->run(sequence(moveTo(0.5f, spot.home), beckonTool()));
}

/// Ends any step but the last. If the finger is still down, the rest of its touch does nothing.
void AquariumCleanView::finishStep(std::string_view voice, float pause) {
    // Closed at once, though the next step opens only after the pause.
    isStepOpen = false;
    touchMode = Held::Nothing;
    guideHand->setOpacity(0);
    say(voice);
    stopEffect(loopSoundId);
    particleLayer->ResetParticle(false, kWindowCentre, 0);
    scheduleOnce(&AquariumCleanView::setNewTool, pause);
}

/// Asked for again and again while a tool works, it starts every 1.5 seconds.
void AquariumCleanView::playToolSound(std::string_view effect) {
    if (!claimEffect(1.5f)) return;
    guideHand->setOpacity(0);
    // The sound before may last longer than the 1.5 seconds, and would overlap the new one.
    stopEffect(loopSoundId);
    loopSoundId = playEffect(effect);
}

// Unlike playToolSound this has no time limit of its own, so call it once when the work begins, as
// dragCan does. The old loop is stopped first, because its id is about to be overwritten and
// nothing could end it by that id later.
void AquariumCleanView::loopToolSound(std::string_view effect) {
    stopEffect(loopSoundId);
    loopSoundId = loopEffect(effect);
}

void AquariumCleanView::ViewComplete() { showWin(); }

}  // namespace pomvale

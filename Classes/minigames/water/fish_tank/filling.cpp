/*
 * Fills the tank while the pipe is held over it, and closes the step when the bar is full.
 * Dragging starts a repeating action on the front glass, whose ticks add to the bar and set the
 * rising water sprite going again if it stands idle. Pausing stops both but keeps what was
 * reached, so the next drag goes on from there. At the end the bar gives way to a wobbling surface
 * of the same picture, place and scale.
 */
#include <algorithm>

#include "minigames/water/fish_tank/aquarium_clean_view.h"

namespace pomvale {
namespace {

constexpr const char* kWater = "AquariumClean_Water.png";
constexpr Vec2 kWaterPlace{476, 220};
constexpr Vec2 kWaterScale{1, 0.75f};
constexpr Vec2 kSurfaceWhenFull{476.1f, 330};

// The pipe slides along above the tank. Its nozzle is 200 to the left of the finger.
constexpr float kPipeY = 490, kNozzleReach = 200;
constexpr float kLeftmostPipe = 482, kOverTankUntil = 947;

// Sways around the scale the node has on entry, so that must be set first. The targets are
// absolute and the last leg returns to the start, so nothing drifts: a height of 0.75 goes to
// 0.76, 0.74 and back.
void wobble(Node* water) {
    const float x = water->scaleX(), y = water->scaleY();
    const auto leg = [=](float skew, float squeeze) {
        return spawn(skewTo(0.8f, skew, skew), scaleTo(0.8f, x - squeeze, y + squeeze));
    };
    water->run(forever(sequence(leg(1.5f, 0.01f), leg(1.5f, -0.01f), leg(0, 0))));
}

}  // namespace

void AquariumCleanView::buildWater() {
    waterRise = createSprite(this, "AquariumClean_WaterUpPart.png", {471, 70}, 10);
    waterRise->setAnchor({0.5f, 0});
    waterRise->setScale(0.5f, 0);

    waterBar = addChild(create<ProgressBar>(kWater, Vec2{0, 0}, Vec2{0, 1}));
    waterBar->setPosition(kWaterPlace);
    waterBar->setScale(kWaterScale.x, kWaterScale.y);

    waterSurface = addHidden(this, kWater, kWaterPlace, 10);
    waterSurface->setScale(kWaterScale.x, kWaterScale.y);
    wobble(waterSurface);
}

void AquariumCleanView::grabPipe() {
    if (!take(pipe, Held::Pipe)) return;
    pointAt(pipeDummy->position());
    loopToolSound("water fill in tank1.mp3");
    pipeParticle->restart();
    holdPipeAt(touchPoint.x);
}

void AquariumCleanView::holdPipeAt(float x) {
    pipe->setPosition({x, kPipeY});
    pipeParticle->setPosition({x - kNozzleReach, kPipeY});
}

void AquariumCleanView::dragPipe() {
    holdPipeAt(std::max(touchPoint.x, kLeftmostPipe));
    if (touchPoint.x >= kOverTankUntil) return pauseFilling();

    guideHand->setOpacity(0);
    frontGlass->setZ(pipeParticle->z() + 1);
    // The actions of the glass tell whether filling is under way. Without this test each move of
    // the finger would add another ticking loop.
    if (frontGlass->hasActions()) return;
    frontGlass->run(forever(sequence(delay(0.1f), call(this, &AquariumCleanView::pipeAction))));
}

void AquariumCleanView::pauseFilling() {
    waterRise->stopActions();
    frontGlass->setZ(kGlassZ);
    frontGlass->stopActions();
}

void AquariumCleanView::releasePipe() {
    pauseFilling();
    stopEffect(loopSoundId);
    pipeParticle->stop();
}

/// One percent a tick.
void AquariumCleanView::pipeAction() {
    const float level = waterBar->percentage();
    if (level >= 100) return finishFilling();
    if (level == 25) say("HMM FRESH WATER .mp3");
    playToolSound("Water fill in tank.mp3");
    if (!waterRise->hasActions()) raiseSurface();
    waterBar->setPercentage(level + 1);
}

/// The surface first spreads over the floor, and then climbs. After a pause it goes on at the same speed.
void AquariumCleanView::raiseSurface() {
    logDebug("Pipe Runinng");
    // The time covers only what is left: from a height of 0.4 the spreading takes 1.8 of its 3
    // seconds, and the climb from y 70 to 330 takes 260 * 8 / 378, about 5.5.
    if (waterRise->scaleY() < 1) waterRise->run(scaleTo(3 - 3 * waterRise->scaleY(), 1));
    else waterRise->run(moveTo((kSurfaceWhenFull.y - waterRise->y()) * 8 / 378, kSurfaceWhenFull));
}

void AquariumCleanView::finishFilling() {
    logDebug("Pipe Finish");
    finishStep("Nice.mp3", 1.5f);
    loopEffect("Aquarium sound.mp3");  // The next step silences it.
    // It stops the actions of waterRise, so it must come before the wobble started below.
    pauseFilling();

    park(waterBar);
    waterSurface->show();
    wobble(waterRise);
    addParticles(this, "bubbleInTank.plist", tank_layout::kFloor - Vec2{0, 30}, 23);

    pipe->run(moveTo(0.5f, tank_layout::kPipe.away()));
    pipeParticle->stop();
    park(pipeParticle);
}

}  // namespace pomvale

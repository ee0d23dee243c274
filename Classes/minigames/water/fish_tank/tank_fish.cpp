#include "minigames/water/fish_tank/tank_fish.h"

#include <algorithm>
#include <numbers>

#include "core/particle_setup.h"
#include "minigames/common/chance.h"
#include "minigames/water/fish_tank/tank_layout.h"

namespace pomvale {
namespace {

using namespace tank_layout;

constexpr std::array kSkeletons{"Fish_1",
                                "Fish_2",
                                "Fish_3",
                                "Fish_4",
                                "Fish_05",
                                "Halloween_Fish_06",
                                "Halloween_Fish_07",
                                "Halloween_Fish_08",
                                "Halloween_Fish_09",
                                "Halloween_Fish_010"};

constexpr float kLeftSide = 180, kRightSide = 780;
/// At the start of a leg a fish tilts its nose towards this point.
constexpr Vec2 kAim = kFloor + Vec2{0, 50};

std::string skeletonFile(int kind, std::string_view ending) {
    return fmt::format("{}.{}", kSkeletons[kind - 1], ending);
}

constexpr bool setsOffToTheRight(int kind) { return kind == 2 || kind == 8; }

}  // namespace

std::string fishPicture(int kind) { return fmt::format("AquariumClean_Fish_{}.png", kind); }

TankFish::TankFish(int kind, int tankSlot)
    : SkeletonAnimation(skeletonFile(kind, "json"), skeletonFile(kind, "atlas")), slot(tankSlot) {
    setScale(setsOffToTheRight(kind) ? -fishScale : fishScale, fishScale);
    // It loops, as the next round of blinks may be some seconds away.
    SkeletonAnimation::setAnimation(kCharacterTrack, "Swim", true);
}

void TankFish::plungeAt(Vec2 point) {
    setPosition(point);
    run(jumpTo(0.5f, {point.x, randomBetween(kFloor.y, kTank.y)}, 10, 1));
    addChild(create<ParticleSetup>())->ResetParticle(false, {}, 1);
    scheduleOnce(&TankFish::setFishActionCommon, 0.5f);
}

void TankFish::queueBlink() {
    const int blinkAt = slot % 2 == 0 ? 1 : 0;  // Neighbours don't blink together.
    for (int clip = 0; clip < 3; ++clip) addAnimation(kCharacterTrack, clip == blinkAt ? "Swim_EB" : "Swim");
}

/// Swims straight on to the glass, and turns.
void TankFish::setFishActionCommon() {
    run(sequence(moveTo(1.5f, {facesLeft() ? kLeftSide : kRightSide, y()}),
                 scaleTo(0.1f, -0.8f * scaleX(), 0.8f * fishScale)));
    scheduleOnce(&TankFish::setFishAction, 1.7f);
}

/// One leg to the far side, by way of a pellet if one waits.
void TankFish::setFishAction() {
    const Vec2 toAim = kAim - position();
    const float heading = std::atan2(toAim.y, toAim.x) * 180 / std::numbers::pi_v<float>;
    const float tilt = 90 - changingAngleAccordingToCoordinateSystem(heading);
    const float secondsToAim = 0.015f * toAim.length();

    const float roam = slot == 0 ? 50 : 0;  // The first fish goes higher and deeper than the rest.
    const Vec2 side{x() > kMarker.x ? kLeftSide : kRightSide, randomBetween(kFloor.y - roam, kTank.y + roam)};
    const Action turn = scaleTo(0.1f, facesLeft() ? -fishScale : fishScale, fishScale);
    const Action cross =
        pellets.empty() ? spawn(moveTo(2 * secondsToAim, side), rotateTo(secondsToAim, tilt)) : chaseNextPellet(side);
    run(sequence(cross, turn, call(this, &TankFish::setFishAction)));
}

/// Faces the aim, which lies at `heading` degrees, and returns the angle to it for that facing.
float TankFish::changingAngleAccordingToCoordinateSystem(float heading) {
    const bool aimIsRight = heading > -50 && heading < 50;
    if (aimIsRight == facesLeft()) setScaleX(-scaleX());
    const float angle = aimIsRight ? heading - 180 : heading;
    logDebug("Rotation Fish {:f}", angle);
    return angle - 90;
}

/// Claims the pellet, and returns the way over it to `side`.
Action TankFish::chaseNextPellet(Vec2 side) {
    Node* pellet = pellets.front();
    pellets.pop_front();
    const float seconds = randomBetween(7, 9), toPellet = seconds / 4;
    const Action way = sequence(moveTo(toPellet, pellet->position()), moveTo(seconds - toPellet, side));

    pellet->stopActions();
    pellet->setY(std::min(pellet->y(), 500.0f));
    pellet->run(sequence(delay(toPellet), fadeOut(0)));

    const bool goesLeft = side.x == kLeftSide;
    if (goesLeft) {
        playEffect("Fish_Eat.mp3");
        setAnimation(kCharacterTrack, "Eat");
        addAnimation(kCharacterTrack, "Swim", true);
    }
    fishScale += 0.1f;
    const float height = (goesLeft ? 0.85f : 0.75f) * fishScale;
    return spawn(way, sequence(delay(toPellet), scaleTo(0.1f, facesLeft() ? fishScale : -height, height)));
}

}  // namespace pomvale

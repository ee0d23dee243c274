#include <algorithm>

#include "minigames/water/fish_tank/aquarium_clean_view.h"

namespace pomvale {
namespace {

using namespace tank_layout;

constexpr int kPellets = 25;
constexpr int kPelletsEaten = 15;  ///< The later ones stay on the floor.

// The tipped can pours this far from the finger. Once it pours, it keeps within these bounds.
constexpr Vec2 kToStream{-145, -71}, kToSpout{-143, -71};
constexpr float kLeftmostCan = 283, kRightmostCan = 844, kLowestCan = 580;

constexpr bool isOverTank(Vec2 finger) { return finger.y > 400 && finger.x > kLeftmostCan && finger.x < kRightmostCan; }

}  // namespace

void AquariumCleanView::grabCan() {
    if (!take(can, Held::Can)) return;
    pointAt(pipeDummy->position());
    withdrawHand();
    can->setPosition(touchPoint);
}

void AquariumCleanView::dragCan() {
    guideHand->setOpacity(0);
    can->setRotation(-90);
    can->setPosition(touchPoint);
    foodParticle->setPosition(touchPoint + kToStream);
    if (!canOverTank) {
        if (!isOverTank(touchPoint)) return;
        canOverTank = true;
        foodParticle->restart();
        loopToolSound("Fish Food Put in Water.mp3");
    }
    keepCanOverTank();

    // Once begun, the pellets go on until the can is let go.
    const bool isAimed = isOn(pipeDummy, touchPoint + kToSpout);
    setCanZ(isAimed ? 20 : kLooseZ);
    if (isAimed && !can->hasActions())
        can->run(forever(sequence(delay(1), call(this, &AquariumCleanView::foodAction))));
}

void AquariumCleanView::keepCanOverTank() {
    can->setPosition({std::clamp(touchPoint.x, kLeftmostCan, kRightmostCan), std::max(touchPoint.y, kLowestCan)});
    if (touchPoint.y < kLowestCan) foodParticle->setY(510);
    if (touchPoint.x < kLeftmostCan) foodParticle->setX(140);
    if (touchPoint.x > kRightmostCan) foodParticle->setX(701);
}

void AquariumCleanView::setCanZ(int z) {
    can->setZ(z);
    foodParticle->setZ(z + 1);
}

void AquariumCleanView::releaseCan() {
    canOverTank = false;
    stopEffect(loopSoundId);
    foodParticle->stop();
    setCanZ(kLooseZ);
    can->stopActions();
    can->run(rotateTo(0.5f, 0));
    // It stands above and to the left of the finger, and must stay in sight and clear of the back button.
    if (can->y() >= 660) can->setY(590);
    can->setX(std::max(can->x(), kLeftmostCan));
}

void AquariumCleanView::foodAction() {
    if (dropCount == kPellets) return finishFeeding();
    if (dropCount == 5 || dropCount == 15) say("Good One.mp3");
    if (randomBelow(5) == 1) playEffect("Feed.mp3");

    const Vec2 start{foodParticle->x(), touchPoint.y + kToStream.y};
    Sprite* pellet = createSprite(this, "AquariumClean_Fish_Food.png", start, 5 + randomBelow(6));
    pellet->run(moveTo(4, {start.x, randomBetween(kFloor.y - 50, kFloor.y + 50)}));
    if (dropCount < kPelletsEaten) fishSkeleton[dropCount % fishSkeleton.size()]->offer(pellet);
    ++dropCount;
}

void AquariumCleanView::finishFeeding() {
    isStepOpen = false;
    touchMode = Held::Nothing;
    settingPanel->HideUI();
    stopEffect(loopSoundId);
    foodParticle->stop();
    park(foodParticle);
    can->stopActions();
    can->run(moveTo(0.5f, kCan.home + Vec2{400, 0}));

    globals.Winner = true;
    particleLayer->ResetParticle(true, kWindowCentre, 0.1f);
    playEffect("Wow the tank look superb.mp3");
    scheduleOnce(&AquariumCleanView::ViewComplete, 3);
}

}  // namespace pomvale

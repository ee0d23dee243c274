/*
 * Fills the kitchen's tank with animated water and fish that swim back and forth without end.
 * fillTank gives each fish its own entry of kLaps and returns the nodes, which the kitchen keeps
 * so that it can hide them while the tank is dirty.
 */
#include "rooms/room5/fish_tank.h"

#include "core/skeleton_animation.h"

namespace pomvale {
namespace {

constexpr int kTankZ = 6;
constexpr float kFishScale = 0.3f;

/// Out, a turn, a second's rest, and ten seconds back.
struct Lap {
    Vec2 start;
    float waitBefore, secondsOut;
    Vec2 out, back;
    float waitAfter;
};

// The laps last 23, 26, 24 and 21 seconds, so the fish drift out of step. Order matters: the first
// entry goes to Fish_1.
constexpr std::array kLaps{
    Lap{{2431, 34}, 0, 10, {2120, 28}, {2451, 31}, 2},
    Lap{{2132, 67}, 2, 10, {2447, 69}, {2127, 58}, 3},
    Lap{{2224, 75}, 0, 10, {2455, 43}, {2104, 75}, 3},
    Lap{{2463, 105}, 0, 8, {2193, 82}, {2467, 98}, 2},
};

void FishActionStart(Node* fish, const Lap& lap) {
    // The first fish goes from 2431 to 2120, leftward, and keeps a positive scale; the second goes
    // right and is mirrored.
    const float outward = lap.out.x < lap.start.x ? kFishScale : -kFishScale;  // They are drawn heading left.
    fish->setScale(outward, kFishScale);
    // Scaling in zero seconds flips the fish at once. From the second lap on it sets out from
    // back, not start, so the two should lie close together.
    fish->run(forever(sequence(delay(lap.waitBefore), moveTo(lap.secondsOut, lap.out), scaleTo(0, -outward, kFishScale),
                               delay(1), moveTo(10, lap.back), delay(lap.waitAfter), scaleTo(0, outward, kFishScale))));
}

}  // namespace

std::vector<Node*> fillTank(Node* scroll_layer) {
    SkeletonAnimation* tank_water = addSkeleton(scroll_layer, "Water_Animation", {2279, 20}, kTankZ);
    tank_water->setScale(0.465f, 0.36f);
    tank_water->setAnimation(kCharacterTrack, "animation", true);

    std::vector<Node*> life{tank_water};
    for (int number = 0; const Lap& lap : kLaps) {
        SkeletonAnimation* tank_fish = addSkeleton(scroll_layer, fmt::format("Fish_{}", ++number), lap.start, kTankZ);
        tank_fish->setAnimation(kCharacterTrack, "Idle", true);
        FishActionStart(tank_fish, lap);
        life.push_back(tank_fish);
    }
    return life;
}

}  // namespace pomvale

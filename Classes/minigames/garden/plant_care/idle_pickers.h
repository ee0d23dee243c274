#pragma once

#include "core/skeleton_animation.h"

namespace pomvale::plant_idle {

// Each queues a random animation after those that the creature has. Mostly it rests or blinks; now and then it looks
// around.
void Bug_Animation(SkeletonNode& bug);
void Ladybird_Animation(SkeletonNode& ladybird);
void Snail_Animation(SkeletonNode& snail);
void Spider_Random(SkeletonNode& spider);
void Moon_Animation(SkeletonNode& moon);

}  // namespace pomvale::plant_idle

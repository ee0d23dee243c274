#pragma once

#include "core/skeleton_animation.h"

// What the heroine and the visitors have in common.

namespace pomvale {

constexpr float kFidgetInterval = 3;

/// The voice of each lively fidget. A figure lacks the one whose voice is empty.
struct FidgetVoices {
    std::string_view random, random2, happy;
};

Sprite* addShadow(SkeletonNode* figure, float scale);

/// Plays one animation at once, and another after it.
void perform(SkeletonNode* figure, std::string_view first, std::string_view then);

/// Queues two calm animations.
void queueIdlePair(SkeletonNode* figure);

/// Queues a look to one side, or breaks into something livelier. The skeletons differ in the name `random2`.
void fidget(SkeletonNode* figure, const FidgetVoices& voices, std::string_view random2);

}  // namespace pomvale

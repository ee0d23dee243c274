#pragma once

#include "core/skeleton_animation.h"

namespace pomvale {

// These two act on the given skeleton, whichever node runs them. The second resets its pose first.
Action CCAddAnimation(SkeletonNode* skeleton, std::string name, bool loop);
Action CCSetAnimation(SkeletonNode* skeleton, std::string name, bool loop);

// These two fade a slot of the skeleton that runs them.
Action CCFadeInSlot(float seconds, std::string slot);
Action CCFadeOutSlot(float seconds, std::string slot);

/// An idling silhouette of the figure.
SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                   Vec2 position, int z);

inline bool CompareRunningAnimation(const SkeletonNode* skeleton, std::string_view name) {
    return !name.empty() && skeleton->currentAnimation(0) == name;
}
inline float GetAnimationDuration(const SkeletonNode* skeleton, std::string_view name) {
    return skeleton->animationDuration(name);
}

/// One of the animations with "tap" in their names, or "NOTFOUND". The node's tag remembers which.
std::string GetRandomTapAnimation(SkeletonNode* skeleton);

inline void HideSlot(SkeletonNode* skeleton, std::string_view slot) { skeleton->setSlotAlpha(slot, 0); }
inline void ShowSlot(SkeletonNode* skeleton, std::string_view slot) { skeleton->setSlotAlpha(slot, 1); }
void HideSlotSubStr(SkeletonNode* skeleton, std::string_view partOfName);
void ShowSlotSubStr(SkeletonNode* skeleton, std::string_view partOfName);

void PrintAllBones(const SkeletonNode* skeleton);
void PrintAllBonesPosition(const SkeletonNode* skeleton);

}  // namespace pomvale

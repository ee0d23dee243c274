/*
 * Turns skeleton changes into actions for use in sequences, and picks animations and slots by part
 * of their names. The animation actions carry their skeleton with them, while the slot fades use
 * the node that runs them. Fading, hiding and showing all set the same slot alpha, so the last one
 * to write it wins.
 */
#include "core/toolkit/skeleton_helpers.h"

#include <algorithm>

namespace pomvale {
namespace {

/// Does nothing once the skeleton has gone.
Action callOn(SkeletonNode* skeleton, std::function<void(SkeletonNode&)> work) {
    // A strong reference would keep the skeleton alive as long as the action exists. The lock
    // keeps it alive only while the work runs.
    return call([target = std::weak_ptr(retain(skeleton)), work] {
        if (const auto alive = target.lock()) work(*alive);
    });
}

Action fadeSlot(float seconds, std::string slot, float from, float to) {
    // Run by a node that is not a skeleton, this yields an empty blender. The fade starts at
    // `from` whatever the slot's present alpha: a fade out is at 0.75 after a quarter of its time.
    return tween(seconds, [=](Node& node) -> Blender {
        auto* skeleton = dynamic_cast<SkeletonNode*>(&node);
        if (!skeleton) return {};
        return [=](float share) { skeleton->setSlotAlpha(slot, std::lerp(from, to, share)); };
    });
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

Action CCAddAnimation(SkeletonNode* skeleton, std::string name, bool loop) {
    return callOn(skeleton, [=](SkeletonNode& target) { target.addAnimation(kCharacterTrack, name, loop); });
}

Action CCSetAnimation(SkeletonNode* skeleton, std::string name, bool loop) {
    return callOn(skeleton, [=](SkeletonNode& target) {
        // The reset comes first, so that parts the new animation doesn't move are not left as the
        // previous one had them.
        target.setToSetupPose();
        target.setAnimation(kCharacterTrack, name, loop);
    });
}

Action CCFadeInSlot(float seconds, std::string slot) { return fadeSlot(seconds, std::move(slot), 0, 1); }

Action CCFadeOutSlot(float seconds, std::string slot) { return fadeSlot(seconds, std::move(slot), 1, 0); }

SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                                   Vec2 position, int z) {
    SkeletonAnimation* skeleton = parent->addChild(create<SkeletonAnimation>(std::move(data)), z);
    skeleton->setScale(scale);
    skeleton->setDropShadow(true);
    skeleton->setPosition(position);
    skeleton->setAnimation(0, "Idle", true);
    return skeleton;
}

std::string GetRandomTapAnimation(SkeletonNode* skeleton) {
    std::vector<std::string> taps;
    for (const auto& animation : skeleton->data().animations) {
        std::string lowered = animation.name;
        // Only the copy is lowered, since the animation must be returned under its exact name. The
        // unsigned parameter matters: std::tolower is undefined for negative values.
        std::ranges::transform(lowered, lowered.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (contains(lowered, "tap")) taps.push_back(animation.name);
    }
    if (taps.empty()) return "NOTFOUND";
    // The tag is an index among the matches, not among all animations, and replaces any tag the
    // node had. It stays as it was when nothing matches.
    skeleton->setTag(randomBelow(int(taps.size())));
    return taps[skeleton->tag()];
}

// Case matters here, unlike in the tap search, and an empty part matches every slot.
void HideSlotSubStr(SkeletonNode* skeleton, std::string_view partOfName) {
    for (const auto& slot : skeleton->data().slots) {
        if (contains(slot.name, partOfName)) HideSlot(skeleton, slot.name);
    }
}

void ShowSlotSubStr(SkeletonNode* skeleton, std::string_view partOfName) {
    for (const auto& slot : skeleton->data().slots) {
        if (!contains(slot.name, partOfName)) continue;
        ShowSlot(skeleton, slot.name);
        logDebug("show {}", skeleton->data().slotIndex(slot.name));
    }
}

void PrintAllBones(const SkeletonNode* skeleton) {
    for (const auto& bone : skeleton->data().bones) logDebug("{}", bone.name);
}

void PrintAllBonesPosition(const SkeletonNode* skeleton) {
    for (const auto& bone : skeleton->bonePoses()) logDebug("X:{:f},Y:{:f}", bone.transform.tx, bone.transform.ty);
}

}  // namespace pomvale

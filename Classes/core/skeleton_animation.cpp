/*
 * Keeps a figure and its shadow in step by passing every change of animation to the shadow child
 * first and then to the base class. The silhouette is made by recolouring the slots, and eyes are
 * turned by swapping a slot's attachment for another picture.
 */
#include "core/skeleton_animation.h"

#include "core/skeleton_cache.h"

namespace pomvale {

SkeletonAnimation::SkeletonAnimation(const std::string& json, const std::string& atlas, float scale)
    : SkeletonNode(cachedSkeleton(json, atlas, scale)) {}

void SkeletonAnimation::setAnimation(int track, std::string_view name, bool loop) {
    if (shadow()) shadow()->setAnimation(track, name, loop);
    SkeletonNode::setAnimation(track, name, loop);
}

void SkeletonAnimation::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (shadow()) shadow()->addAnimation(track, name, loop, delay);
    SkeletonNode::addAnimation(track, name, loop, delay);
}

void SkeletonAnimation::clearTracks() {
    if (shadow()) shadow()->clearTracks();
    SkeletonNode::clearTracks();
}

void SkeletonAnimation::setToSetupPose() {
    if (shadow()) shadow()->setToSetupPose();
    SkeletonNode::setToSetupPose();
    // The setup pose brings back the slots' own colours, so a silhouette has to be darkened again.
    // For other figures the flag is false and the call does nothing.
    setDropShadow(dropShadow);
}

void SkeletonAnimation::setDropShadow(bool on) {
    if (!on) return;
    dropShadow = true;
    // The colour is about a tenth of full brightness at a quarter of full opacity.
    for (const auto& slot : data().slots) findSlot(slot.name)->color = {26, 26, 26, 64};
}

std::optional<SkeletonNode::Attachment> SkeletonAnimation::EyeRotation_regionWithTexture2d(std::string_view picture,
                                                                                           std::string_view slot,
                                                                                           Vec2 offset) {
    const auto texture = graphics().texture(picture);
    const Slot* present = findSlot(slot);
    if (!present || texture->area().isEmpty()) return std::nullopt;
    // Truncation goes towards zero, so {2.7, -2.7} moves the picture by {2, -2}. The offset counts
    // from where the slot's picture is now: two calls with {5, 0} move it by 10 in all.
    const Vec2 centre = present->attachment.box.centre() + Vec2{std::trunc(offset.x), std::trunc(offset.y)};
    return Attachment{texture, texture->area(), Rect::around(centre, texture->size())};
}

bool SkeletonAnimation::EyeRotation_setTexture(std::string_view picture, std::string_view slot, Vec2 offset) {
    const auto attachment = EyeRotation_regionWithTexture2d(picture, slot, offset);
    if (attachment) findSlot(slot)->attachment = *attachment;
    return attachment.has_value();
}

SkeletonAnimation* createSkeletonAnimation(Node* parent, const std::string& json, const std::string& atlas, float scale,
                                           Vec2 position, int z) {
    // The data is read at scale 1 and the node is scaled instead, so figures of different sizes
    // can share one cached skeleton.
    SkeletonAnimation* skeleton = parent->addChild(create<SkeletonAnimation>(json, atlas), z);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    return skeleton;
}

void PrintAllAnimation(const SkeletonNode* skeleton) {
    for (const auto& animation : skeleton->data().animations) logDebug("{},{:f}", animation.name, animation.duration);
}

void PrintAllSlots(const SkeletonNode* skeleton) {
    for (const auto& slot : skeleton->data().slots) logDebug("{}", slot.name);
}

}  // namespace pomvale

/*
 * Keeps a sprite on a bone by copying the bone's pose, plus fixed offsets, at every update. The
 * bone is stored by name and looked up afresh each time, so the sprite stays still while its
 * parent is no skeleton or has no such bone.
 */
#include "core/toolkit/skeleton_sprite.h"

namespace pomvale {

CCSkeletonSprite* CCSkeletonSprite::create(std::string_view picture, SkeletonNode* skeleton, std::optional<Rect> area) {
    if (picture.empty()) logError("Invalid filename for sprite");
    if (picture.empty() || graphics().texture(picture)->area().isEmpty()) return nullptr;
    CCSkeletonSprite* sprite = skeleton->addChild(engine::create<CCSkeletonSprite>(picture));
    if (area) sprite->crop(*area);
    return sprite;
}

CCSkeletonSprite::CCSkeletonSprite(std::string_view picture) : Sprite(picture) { scheduleUpdate(); }

void CCSkeletonSprite::AttachBone(std::string name, Vec2 position, Vec2 scale, float rotation) {
    bone = std::move(name);
    offset = position;
    offsetScale = scale;
    offsetRotation = rotation;
    if (boneIndex() < 0) logError("Argument must be non-NULL, Can not find Bone");
}

void CCSkeletonSprite::ExcludedAnimationInList(std::string name) {
    if (!getSkeletonNode() || !getSkeletonNode()->data().animation(name)) logError("Invalid Animation Name");
    excludedAnimations.push_back(std::move(name));
}

void CCSkeletonSprite::update(float) {
    if (boneIndex() < 0) return;
    const SkeletonNode::BonePose pose = getSkeletonNode()->bonePoses()[boneIndex()];
    const Affine& placed = pose.transform;
    // The length of each matrix column is the scale without the rotation: 0.6 and 0.8 give 1.
    // Offsets are added, not multiplied, so an offset of 0.2 then gives 1.2.
    if (followsScale)
        setScale(std::hypot(placed.a, placed.b) + offsetScale.x, std::hypot(placed.c, placed.d) + offsetScale.y);
    if (followsRotation) setRotation(pose.rotation + offsetRotation);
    // The offset is added after the transform, so it doesn't turn with the bone.
    if (followsPosition) setPosition(placed(Vec2{}) + offset);
}

}  // namespace pomvale

#pragma once

#include "core/prelude.h"
#include "skeleton/skeleton_node.h"

namespace pomvale {

/// A sprite that follows a bone of the skeleton whose child it is.
class CCSkeletonSprite : public Sprite {
public:
    /// Adds the sprite to the skeleton. Null if the picture can't be loaded.
    static CCSkeletonSprite* create(std::string_view picture, SkeletonNode* skeleton, std::optional<Rect> area = {});
    explicit CCSkeletonSprite(std::string_view picture);

    void AttachBone(std::string name) { AttachBone(std::move(name), offset); }
    void AttachBone(std::string name, Vec2 position) {
        AttachBone(std::move(name), position, offsetScale, offsetRotation);
    }
    void AttachBone(std::string name, Vec2 position, Vec2 scale, float rotation);
    void ExcludedAnimationInList(std::string name);

    SkeletonNode* getSkeletonNode() const { return dynamic_cast<SkeletonNode*>(parent()); }
    const std::string& GetBone() const { return bone; }

    // Which of the bone's changes the sprite follows.
    void CanUpdateScaling(bool can) { followsScale = can; }
    void CanUpdateRotation(bool can) { followsRotation = can; }
    void CanUpdatePosition(bool can) { followsPosition = can; }
    bool GetAttachedScaling() const { return followsScale; }
    bool GetAttachedRotation() const { return followsRotation; }
    bool GetAttachedPosition() const { return followsPosition; }

    // What is added to the bone's values.
    void SetOffsetPosition(Vec2 position) { offset = position; }
    void SetOffsetRotation(float degrees) { offsetRotation = degrees; }
    void SetOffsetScaleX(float scale) { offsetScale.x = scale; }
    void SetOffsetScaleY(float scale) { offsetScale.y = scale; }
    float GetOffsetX() const { return offset.x; }
    float GetOffsetY() const { return offset.y; }
    float GetOffsetRotation() const { return offsetRotation; }
    float GetOffsetScaleX() const { return offsetScale.x; }
    float GetOffsetScaleY() const { return offsetScale.y; }

    // Only kept for the caller.
    void SetTrack(int number) { track = number; }
    int GetTrack() const { return track; }
    void SetForcedVisibility(bool forced) { forcedVisibility = forced; }
    bool GetForcedVisibility() const { return forcedVisibility; }

    void update(float) override;

private:
    int boneIndex() const { return getSkeletonNode() ? getSkeletonNode()->data().boneIndex(bone) : -1; }

    std::string bone;
    std::vector<std::string> excludedAnimations;
    Vec2 offset, offsetScale;
    float offsetRotation = 0;
    int track = 0;
    bool followsScale = true, followsRotation = true, followsPosition = true, forcedVisibility = false;
};

}  // namespace pomvale

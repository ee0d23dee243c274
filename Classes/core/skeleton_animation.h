#pragma once

#include "core/prelude.h"
#include "skeleton/skeleton_node.h"

namespace pomvale {

/// Characters play their animations on this track.
constexpr int kCharacterTrack = 1;

/// The game's skeleton node: its data comes from the cache, and it can be a shadow or have one.
class SkeletonAnimation : public SkeletonNode {
public:
    /// A skeleton child with this tag is given the same animations.
    static constexpr int kShadowTag = 5678;

    using SkeletonNode::SkeletonNode;
    SkeletonAnimation(const std::string& json, const std::string& atlas, float scale = 1);

    void setAnimation(int track, std::string_view name, bool loop = false) override;
    void addAnimation(int track, std::string_view name, bool loop = false, float delay = 0) override;
    void clearTracks() override;
    void setToSetupPose() override;

    /// Turns the figure into a dark, translucent silhouette. There is no way back.
    void setDropShadow(bool on);
    bool getDropShadow() const { return dropShadow; }

    /// A picture centred where the slot's present one is, and moved by whole pixels. None if either is missing.
    std::optional<Attachment> EyeRotation_regionWithTexture2d(std::string_view picture, std::string_view slot,
                                                              Vec2 offset);
    bool EyeRotation_setTexture(std::string_view picture, std::string_view slot, Vec2 offset);

private:
    SkeletonNode* shadow() const { return dynamic_cast<SkeletonNode*>(childByTag(kShadowTag)); }

    bool dropShadow = false;
};

SkeletonAnimation* createSkeletonAnimation(Node* parent, const std::string& json, const std::string& atlas, float scale,
                                           Vec2 position, int z);

/// For the files `name`.json and `name`.atlas.
inline SkeletonAnimation* addSkeleton(Node* parent, const std::string& name, Vec2 position, int z = 0) {
    return createSkeletonAnimation(parent, name + ".json", name + ".atlas", 1, position, z);
}

// Both only log.
void PrintAllAnimation(const SkeletonNode* skeleton);
void PrintAllSlots(const SkeletonNode* skeleton);

}  // namespace pomvale

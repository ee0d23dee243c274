#pragma once

#include <deque>
#include <map>

#include "engine/node.h"
#include "engine/texture.h"
#include "skeleton/skeleton_data.h"

namespace engine {

/// A cut-out character, placed by its root bone. Its box is that of the parts that show, in their present pose.
class SkeletonNode : public Node {
public:
    /// What a slot shows.
    struct Attachment {
        std::shared_ptr<Texture> texture;
        Rect area;
        Rect box;  ///< Where the area is drawn, from the bone's joint.
    };

    /// This node's own state of a slot. Animations leave it alone.
    struct Slot {
        Color color;
        Attachment attachment;
    };

    struct BonePose {
        Vec2 position, scale{1, 1};
        float rotation = 0;
        Affine transform;  ///< To the node's space.
    };

    /// Without data it is an empty node.
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    // An animation that the skeleton lacks is reported, and leaves the track as it was.

    /// Starts an animation at once, and drops the track's queue.
    virtual void setAnimation(int track, std::string_view name, bool loop = false);
    /// Queues an animation. It starts when the one before has played once, and `delay` seconds have passed.
    virtual void addAnimation(int track, std::string_view name, bool loop = false, float delay = 0);
    virtual void clearTracks() { tracks_.clear(); }
    /// Also gives every slot its first colour and picture.
    virtual void setToSetupPose();

    /// Empty once a track has played out.
    std::string_view currentAnimation(int track) const;
    /// The playing animation and those that wait.
    std::size_t queueLength(int track) const;
    /// 0 if there is none of that name.
    float animationDuration(std::string_view name) const;

    /// Null if there is none of that name.
    Slot* findSlot(std::string_view name);
    /// A slot that the skeleton lacks is skipped.
    void setSlotAlpha(std::string_view name, float alpha);
    float slotAlpha(std::string_view name) const;

    const SkeletonData& data() const { return *data_; }
    /// In the order of the data's bones.
    std::vector<BonePose> bonePoses() const { return pose().bones; }

    void update(float seconds) override;
    std::string name() const override { return data_->file; }

protected:
    Rect ownBox() const override;
    void draw(Canvas& canvas, const Affine& transform) override;

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        bool loop;
        Ticks delay;
    };

    struct Track {
        std::deque<Entry> queue;  ///< The first is playing, or holds its last pose.
        Ticks elapsed = 0;

        Ticks duration() const { return toTicks(queue.front().animation->duration); }
        bool hasPlayedOut() const { return queue.size() == 1 && !queue.front().loop && elapsed >= duration(); }
        float share() const;
    };

    struct Pose {
        std::vector<BonePose> bones;
        std::vector<bool> slotsShown;
    };

    const SkeletonData::Animation* requireAnimation(std::string_view name) const;
    Pose pose() const;
    void forEachShownPart(const std::function<void(const Slot&, const Affine&)>& visit) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Slot> slots_;
    std::map<int, Track> tracks_;
};

}  // namespace engine

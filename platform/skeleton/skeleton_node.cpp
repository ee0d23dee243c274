/*
 * Plays animations on numbered tracks and draws the slots of a shared, read-only skeleton in the
 * pose that results. update() only moves the clocks and queues on, while pose() works the bones
 * out afresh from the data and the tracks for each box, drawing or bonePoses() call, so no stored
 * pose can go stale. Colours and pictures are the node's own and lie in slots_, where index i
 * means the same slot as in the data. A track in tracks_ has at least one entry, which is why its
 * front is read without a check.
 */
#include "skeleton/skeleton_node.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/canvas.h"
#include "engine/files.h"

namespace engine {
namespace {

Opacity toOpacity(float alpha) { return Opacity(std::lround(std::clamp(alpha, 0.0f, 1.0f) * kOpaque)); }

}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {
    // Null data has become an empty skeleton by now, so data_ is read without a check from here
    // on. The call is qualified because a derived class's override could not run during this
    // constructor anyway.
    SkeletonNode::setToSetupPose();
    scheduleUpdate();
}

// Rebuilds slots_ and so ends the life of pointers that findSlot() gave out. The tracks play on.
void SkeletonNode::setToSetupPose() {
    slots_.clear();
    for (const SkeletonData::Slot& slot : data_->slots) {
        const auto page = graphics().texture(data_->page);
        Rect area = slot.region;
        // Regions count from the page's top and areas from its bottom: on a page 100 high, a
        // region from 10 to 30 gets y = 70.
        area.y = page->size().height - slot.region.top();
        slots_.push_back({{.a = toOpacity(slot.alpha)}, {page, area, slot.box}});
    }
}

const SkeletonData::Animation* SkeletonNode::requireAnimation(std::string_view name) const {
    const auto* animation = data_->animation(name);
    if (!animation && !data_->file.empty()) {
        files().reportMissing(fmt::format("{}: {}", data_->file, name), "is an animation that was not found");
    }
    return animation;
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    if (const auto* animation = requireAnimation(name)) tracks_[track] = {{{animation, loop, 0}}};
}

void SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto* animation = requireAnimation(name);
    if (!animation) return;
    // This creates a track that is not there yet, so it must come after the return above, or an
    // unknown name would leave an empty queue behind.
    Track& playing = tracks_[track];
    // After a played-out track the new entry becomes the front and plays at once. Its delay then
    // has no effect, since update() reads only that of the second entry.
    if (playing.hasPlayedOut()) playing = {};
    playing.queue.push_back({animation, loop, toTicks(delay)});
}

void SkeletonNode::update(float seconds) {
    for (auto& [number, track] : tracks_) {
        track.elapsed += toTicks(seconds);
        // With 1 s in front and a delay of 0.5 s behind it, the change comes at 1.5 s. A looping
        // front gives way as well, but loops on if nothing waits.
        if (track.queue.size() > 1 && track.elapsed >= track.duration() + track.queue[1].delay) {
            track.queue.pop_front();
            track.elapsed = 0;
        }
    }
}

std::string_view SkeletonNode::currentAnimation(int track) const {
    return queueLength(track) == 0 ? std::string_view() : tracks_.at(track).queue.front().animation->name;
}

std::size_t SkeletonNode::queueLength(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() || found->second.hasPlayedOut() ? 0 : found->second.queue.size();
}

float SkeletonNode::animationDuration(std::string_view name) const {
    const auto* animation = data_->animation(name);
    return animation ? animation->duration : 0;
}

SkeletonNode::Slot* SkeletonNode::findSlot(std::string_view name) {
    const int index = data_->slotIndex(name);
    return index < 0 ? nullptr : &slots_[index];
}

void SkeletonNode::setSlotAlpha(std::string_view name, float alpha) {
    if (Slot* slot = findSlot(name)) slot->color.a = toOpacity(alpha);
}

float SkeletonNode::slotAlpha(std::string_view name) const {
    const int index = data_->slotIndex(name);
    return index < 0 ? 0 : float(slots_[index].color.a) / kOpaque;
}

// At 5 s into an animation of 2 s, a loop is at 0.5 and any other holds its end at 1. Without a
// length it is at its end from the start, which also avoids dividing by zero.
float SkeletonNode::Track::share() const {
    if (duration() == 0) return 1;
    return float(queue.front().loop ? elapsed % duration() : std::min(elapsed, duration())) / float(duration());
}

SkeletonNode::Pose SkeletonNode::pose() const {
    Pose pose;
    for (const auto& bone : data_->bones) pose.bones.push_back({.position = bone.position});
    for (const auto& slot : data_->slots) pose.slotsShown.push_back(slot.shown);

    // Tracks come in the order of their numbers. Moves and turns add up and scales multiply, so
    // tracks can share a bone, but for Shown the last one to set a slot wins.
    for (const auto& [number, track] : tracks_) {
        for (const auto& curve : track.queue.front().animation->curves) {
            const float value = curve.valueAt(track.share());
            switch (curve.property) {
                using enum SkeletonData::Property;
                case X: pose.bones[curve.target].position.x += value; break;
                case Y: pose.bones[curve.target].position.y += value; break;
                case Rotation: pose.bones[curve.target].rotation += value; break;
                case ScaleX: pose.bones[curve.target].scale.x *= value; break;
                case ScaleY: pose.bones[curve.target].scale.y *= value; break;
                case Shown: pose.slotsShown[curve.target] = value != 0; break;
            }
        }
    }

    // One pass is enough because a parent comes before its children, so its transform is ready.
    // The data's scale enters at the root bones alone and reaches the others through them.
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        BonePose& bone = pose.bones[i];
        const int parent = data_->bones[i].parent;
        const Affine outer = parent < 0 ? Affine::scaling({data_->scale, data_->scale}) : pose.bones[parent].transform;
        bone.transform = outer * Affine::placement(bone.position, bone.rotation, bone.scale);
    }
    return pose;
}

void SkeletonNode::forEachShownPart(const std::function<void(const Slot&, const Affine&)>& visit) const {
    const Pose now = pose();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto& [texture, area, box] = slots_[i].attachment;
        if (!now.slotsShown[i] || slots_[i].color.a == 0 || area.isEmpty()) continue;
        visit(slots_[i], now.bones[data_->slots[i].bone].transform * Affine::fitting(area, box));
    }
}

Rect SkeletonNode::ownBox() const {
    // Starts from the first part and not from a default Rect, which would otherwise be joined into
    // the bounds.
    std::optional<Rect> bounds;
    forEachShownPart([&](const Slot& slot, const Affine& toNode) {
        const Rect part = toNode(slot.attachment.area);
        bounds = bounds ? bounds->united(part) : part;
    });
    return bounds.value_or(Rect{});
}

void SkeletonNode::draw(Canvas& canvas, const Affine& transform) {
    forEachShownPart([&](const Slot& slot, const Affine& toNode) {
        canvas.add(*slot.attachment.texture,
                   {.transform = transform * toNode, .area = slot.attachment.area, .color = slot.color * color()});
    });
}

}  // namespace engine

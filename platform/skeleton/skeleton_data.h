#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// What a skeleton's json and atlas files say. Any number of nodes can share it. docs/assets.md has the formats.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  ///< Always an earlier bone.
        Vec2 position;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        Rect box;     ///< The part's place, from the bone's joint.
        Rect region;  ///< On the page, counted from its top left.
        float alpha = 1;
        bool shown = true;
    };

    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Shown };

    struct Curve {
        Property property;
        int target;  ///< A slot for Shown, else a bone.
        std::vector<float> times, values;
        int repeat = 1;

        /// `share` is how far the animation has come, from 0 to 1.
        float valueAt(float share) const;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Curve> curves;
    };

    /// Null, and reported, if either file is missing or damaged.
    static std::shared_ptr<const SkeletonData> read(const std::string& jsonFile, const std::string& atlasFile,
                                                    float scale = 1);

    // -1 and null if there is none of that name.
    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;
    const Animation* animation(std::string_view name) const;

    std::string file, page;
    float scale = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

}  // namespace engine

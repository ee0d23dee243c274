/*
 * Reads a skeleton from two JSON files and evaluates its animation curves. The atlas comes first,
 * since each slot looks up its region there by name. Within the skeleton, bones, slots and
 * animations are read in that order, because names are turned into indices of what is already
 * parsed. Any exception on the way is reported against its file, and read() then returns null, so
 * no half-filled skeleton gets out.
 */
#include "skeleton/skeleton_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Property = SkeletonData::Property;

template <class Item>
int indexOf(const std::vector<Item>& items, std::string_view name) {
    // Where names repeat, the first one is found.
    const auto item = std::ranges::find(items, name, &Item::name);
    return item == items.end() ? -1 : int(item - items.begin());
}

template <class Item>
int requiredIndex(const std::vector<Item>& items, const std::string& name) {
    // For parsing, where an unknown name must not become an index of -1; readJson catches the
    // throw.
    const int index = indexOf(items, name);
    if (index < 0) throw std::out_of_range(name);
    return index;
}

Vec2 pointOf(const Json& entry) { return {entry.value("x", 0.0f), entry.value("y", 0.0f)}; }

SkeletonData::Curve parseCurve(const Json& entry, const SkeletonData& data) {
    static const std::map<std::string, Property> kProperties{
        {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
        {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY}, {"shown", Property::Shown},
    };
    const Property property = kProperties.at(entry.at("property"));
    // A curve for Shown targets a slot, the others a bone, so the index in target only makes sense
    // together with the property.
    const int target = property == Property::Shown ? requiredIndex(data.slots, entry.at("slot"))
                                                   : requiredIndex(data.bones, entry.at("bone"));
    SkeletonData::Curve curve{property, target, entry.at("times"), entry.at("values"), entry.value("repeat", 1)};
    // valueAt relies on this: it takes the first value without a check and uses one index for both
    // lists.
    if (curve.values.empty() || curve.values.size() != curve.times.size()) throw std::length_error("curve");
    return curve;
}

void parseSkeleton(const Json& json, const std::map<std::string, Rect>& regions, SkeletonData& data) {
    for (const Json& bone : json.at("bones")) {
        // The parent must be listed before its children, or the lookup throws. So a parent's index
        // is always smaller than its child's, and -1 marks a root.
        const int parent = bone.contains("parent") ? requiredIndex(data.bones, bone.at("parent")) : -1;
        data.bones.push_back({bone.at("name"), parent, pointOf(bone)});
    }
    for (const Json& slot : json.at("slots")) {
        data.slots.push_back({slot.at("name"), requiredIndex(data.bones, slot.at("bone")),
                              Rect{slot.at("x"), slot.at("y"), slot.at("width"), slot.at("height")},
                              regions.at(slot.at("name")), slot.value("alpha", 1.0f), slot.value("shown", true)});
    }
    for (const Json& entry : json.at("animations")) {
        SkeletonData::Animation animation{entry.at("name"), entry.at("duration")};
        for (const Json& curve : entry.at("curves")) animation.curves.push_back(parseCurve(curve, data));
        data.animations.push_back(std::move(animation));
    }
}

/// Has `parse` take what the file holds, and reports the file if that fails.
template <class Parse>
bool readJson(const std::string& file, std::string_view complaint, const Parse& parse) {
    try {
        // value() throws if there is no content, so an absent file ends in the same report as
        // malformed JSON or a missing key.
        parse(Json::parse(files().read(file).value()));
        return true;
    } catch (const std::exception&) {
        files().reportMissing(file, complaint);
        return false;
    }
}

}  // namespace

float SkeletonData::Curve::valueAt(float share) const {
    // With a repeat of 2, a share of 0.75 gives 1.5 and so a time of 0.5 in the second round. The
    // end is held at 1, as fmod would wrap it back to the start.
    const float time = share >= 1 ? 1 : std::fmod(share * float(repeat), 1.0f);
    // Finds the first key after the time. The key before it is then at or before the time, so the
    // division below never has a zero divisor. Of several keys at the same time, the last one
    // counts.
    const auto next =
        std::size_t(std::ranges::find_if(times, [time](float key) { return key > time; }) - times.begin());
    if (next == 0) return values.front();
    // Past the last key its value holds. Shown doesn't blend: it keeps a key's value until the
    // next key.
    if (next == values.size() || property == Property::Shown) return values[next - 1];
    const float way = (time - times[next - 1]) / (times[next] - times[next - 1]);
    // Eases in and out between the keys: a quarter of the way gives 0.0625 * 2.5 = 0.15625, so
    // from 0 to 80 the value is 12.5.
    return std::lerp(values[next - 1], values[next], way * way * (3 - 2 * way));
}

std::shared_ptr<const SkeletonData> SkeletonData::read(const std::string& jsonFile, const std::string& atlasFile,
                                                       float scale) {
    SkeletonData data{.file = jsonFile, .scale = scale};
    std::map<std::string, Rect> regions;
    const auto parseAtlas = [&](const Json& atlas) {
        data.page = atlas.at("page");
        for (const auto& [name, box] : atlas.at("regions").items())
            regions[name] = {box.at(0), box.at(1), box.at(2), box.at(3)};
    };
    // The order of the operands matters: parseSkeleton needs the regions filled, and after a
    // failed atlas the skeleton file isn't read at all.
    const bool isRead = readJson(atlasFile, "Error reading atlas file.", parseAtlas) &&
                        readJson(jsonFile, "Error reading skeleton data file.",
                                 [&](const Json& json) { parseSkeleton(json, regions, data); });
    return isRead ? std::make_shared<const SkeletonData>(std::move(data)) : nullptr;
}

int SkeletonData::boneIndex(std::string_view name) const { return indexOf(bones, name); }

int SkeletonData::slotIndex(std::string_view name) const { return indexOf(slots, name); }

const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
    const int index = indexOf(animations, name);
    // Points into this object's own list, so it is good only while the skeleton data lives.
    return index < 0 ? nullptr : &animations[index];
}

}  // namespace engine

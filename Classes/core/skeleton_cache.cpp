/*
 * Keeps parsed skeletons in `globals.mydata` and an index of them in the store: a flag and a slot
 * number for each atlas, and a numbered list of atlas names. `cachedSkeleton` looks there first,
 * and otherwise reads the files and remembers the result. `resetSkeletonCache` walks the list of
 * names to find the flags it must clear, then starts both counters afresh.
 */
#include "core/skeleton_cache.h"

#include <algorithm>

#include "core/globals.h"
#include "core/prelude.h"
#include "engine/store.h"

namespace pomvale {
namespace {

// The store lists the cached atlases under the keys "1000", "1001" and so on.
constexpr int kFirstNameKey = 1000;
constexpr const char* kNextNameKey = "SpineResetData";
constexpr const char* kNextSlot = "SpineIndex";

std::string flagKey(const std::string& atlas) { return "SpineDataFlag_" + atlas; }
std::string slotKey(const std::string& atlas) { return "SpineDataIndexNumber_" + atlas; }

CachedSkeleton* slotAt(int number) {
    // Slot 0 stays unused, so a stored 0 means no slot.
    return number >= 1 && number < std::ssize(globals.mydata) ? &globals.mydata[number] : nullptr;
}

/// The store may be left over from a run that was killed, so its word alone is not enough.
const CachedSkeleton* findCached(const std::string& atlas) {
    const CachedSkeleton* slot = store().getBool(flagKey(atlas)) ? slotAt(store().getInt(slotKey(atlas))) : nullptr;
    // A flag left by an earlier run may point to an empty slot or to another atlas's, hence the
    // comparison of names.
    return slot && slot->atlas == atlas ? slot : nullptr;
}

void remember(CachedSkeleton skeleton) {
    const int number = store().getInt(kNextSlot);
    CachedSkeleton* slot = slotAt(number);
    // Once the slots are used up nothing more is remembered, and such a skeleton is read from its
    // files on every call.
    if (!slot) return;
    *slot = std::move(skeleton);

    const int nameKey = store().getInt(kNextNameKey);
    store().set(flagKey(slot->atlas), true);
    store().set(slotKey(slot->atlas), number);
    store().set(kNextSlot, number + 1);
    store().set(std::to_string(nameKey), slot->atlas);
    store().save(kNextNameKey, nameKey + 1);
}

}  // namespace

std::shared_ptr<const SkeletonData> cachedSkeleton(const std::string& json, const std::string& atlas, float scale) {
    if (const CachedSkeleton* cached = findCached(atlas)) {
        logDebug("{} Created From Cache Animations ", atlas);
        return cached->data;
    }
    auto data = SkeletonData::read(json, atlas, scale);
    if (data) remember({atlas, data});
    return data;
}

void resetSkeletonCache() {
    // The end is capped by the number of slots, so a wild number in the store can't make the loop
    // long. With 1003 stored, the names under 1000 to 1002 are visited.
    const int end = std::min(store().getInt(kNextNameKey), kFirstNameKey + int(globals.mydata.size()));
    for (int key = kFirstNameKey; key < end; ++key) store().set(flagKey(store().getString(std::to_string(key))), false);
    store().set(kNextSlot, 1);
    store().set("IsAppOpenFirsTime_Spine", false);
    store().save(kNextNameKey, kFirstNameKey);
}

}  // namespace pomvale

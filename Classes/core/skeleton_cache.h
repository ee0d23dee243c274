#pragma once

#include "skeleton/skeleton_data.h"

namespace pomvale {

/// Parses each atlas once a run. Later calls for the same atlas get the first one's data, whatever their json and
/// scale. Null if the files can't be read.
std::shared_ptr<const engine::SkeletonData> cachedSkeleton(const std::string& json, const std::string& atlas,
                                                           float scale);

/// Clears the index that an earlier run left in the store.
void resetSkeletonCache();

}  // namespace pomvale

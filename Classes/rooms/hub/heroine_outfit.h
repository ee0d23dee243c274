#pragma once

#include "core/skeleton_animation.h"

namespace pomvale {

/// Takes off all but the heroine's own dress.
void HideSlots(SkeletonNode& heroine);
/// Puts on the outfit that the globals hold.
void MaintainDressup(SkeletonNode& heroine);

}  // namespace pomvale

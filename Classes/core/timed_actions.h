#pragma once

#include "core/prelude.h"

namespace pomvale {

/// Lasts `seconds`, and cuts the sound off then; a voice that had to wait for another has its `seconds` from when it
/// began. If the action is removed early, the sound plays on; a loop, until the node leaves the stage.
Action CCSoundAction(std::string file, float seconds, bool loop = false);

/// Lasts `seconds`, and the sprite then shows the picture. The swap is an action of its own on the sprite, which
/// lasts 0.1 s longer.
Action CCImageChange(std::string picture, float seconds = 0);

Action CCTagChange(int tag);
Action CCZorderGlobal(int z);
Action CCZorderLocal(int z);

/// Starts an effect, takes no time, and lets it play out.
Action sound(std::string file);

}  // namespace pomvale

#pragma once

#include "app/catalogue.h"
#include "drive/driver.h"

namespace pomvale {

/// Plays the running scene as a child would: a mini-game through its player, to its result and a little after; a room
/// by walking the heroine to both ends; anything else by watching it for a while, or until it leads elsewhere.
void tourScene(Driver& driver, const SceneRow& scene);

}  // namespace pomvale

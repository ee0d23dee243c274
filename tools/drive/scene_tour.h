#pragma once

#include "app/catalogue.h"
#include "drive/driver.h"

namespace pomvale {

/// The class names of every scene's layer, in the catalogue's order, and the row of one of them.
std::vector<std::string> sceneNames();
const SceneRow& sceneRow(std::string_view name);

/// Plays the running scene as a child would: a mini-game through its player, to its result and a little after; a room
/// by walking the heroine to both ends; anything else by watching it for a while, or until it leads elsewhere.
void tourScene(Driver& driver, const SceneRow& scene);

}  // namespace pomvale

#pragma once

#include <span>
#include <typeinfo>

#include "core/catalogue.h"

namespace pomvale {

struct SceneRow {
    enum class Role { Home, Room, Game, DressUp, Other };

    const std::type_info& layer;
    SceneFactory factory;
    Role role;
    int number;  ///< Of the room, or the game's id.
};

std::span<const SceneRow> allScenes();

/// Tells the lower levels how to open each scene. Call it before the launch.
void fillCatalogue();

}  // namespace pomvale

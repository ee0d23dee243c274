#pragma once

#include "core/prelude.h"
#include "physics/world.h"

namespace pomvale {

/// Makes the bodies of a shape file known by their names.
void AddGB2ShapeFile(std::string_view file);

/// A bullet that `node` follows, with the fixtures of a body from a shape file.
physics::Body AddBodyUsingShapes(physics::World& world, Node* node, std::string_view shape, Vec2 position,
                                 bool dynamic);
/// A falling box as large as the picture. Its sprite is added to `parent`, and placed by the world's next step.
physics::Body AddBox(physics::World& world, Node* parent, std::string_view picture, Vec2 position);
/// An unseen box that never moves.
physics::Body AddWall(physics::World& world, Size halfSize, Vec2 position);

}  // namespace pomvale

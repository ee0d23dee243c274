/*
 * Wraps the making of physics bodies. Outlines come from a shared shape cache, so a shape file has
 * to be added before a body asks for one of its shapes.
 */
#include "core/physics_helpers.h"

#include "core/helpers.h"
#include "physics/shape_cache.h"

namespace pomvale {

using gbox2d::GB2ShapeCache;
using physics::Body;
using physics::BodyType;

void AddGB2ShapeFile(std::string_view file) { GB2ShapeCache::getInstance()->addShapesWithFile(file); }

Body AddBodyUsingShapes(physics::World& world, Node* node, std::string_view shape, Vec2 position, bool dynamic) {
    Body body = world.addBody(dynamic ? BodyType::Dynamic : BodyType::Static, position, node);
    // A bullet is checked along its whole path in a step, so a fast one does not pass through a
    // thin body.
    body.setBullet(true);
    GB2ShapeCache::getInstance()->addFixturesToBody(body, shape);
    return body;
}

Body AddBox(physics::World& world, Node* parent, std::string_view picture, Vec2 position) {
    Sprite* sprite = createSprite(parent, picture, {}, 10);
    Body body = world.addBody(BodyType::Dynamic, position, sprite);
    body.setBullet(true);
    // Box shapes take half sizes: a picture of 80 by 60 gives {40, 30}.
    body.addFixture({.shape = physics::boxShape({sprite->size().width / 2, sprite->size().height / 2})});
    return body;
}

Body AddWall(physics::World& world, Size halfSize, Vec2 position) {
    Body body = world.addBody(BodyType::Static, position);
    body.addFixture({.shape = physics::boxShape(halfSize), .density = 1, .friction = 1, .restitution = 0.1f});
    return body;
}

}  // namespace pomvale

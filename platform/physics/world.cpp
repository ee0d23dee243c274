/*
 * Runs a Box2D world and carries the results over to the nodes. addBody stores the node's pointer
 * in the body, and step reads it back to move the node. Dragging uses a single mouse joint: hold
 * creates it, pullTo moves its target and letGo destroys it.
 */
#include "physics/world.h"

#include <utility>

#include "engine/node.h"
#include "physics/units.h"

namespace physics {

// addBody already uses world_, so world_ must stay declared before groundBody.
World::World(Vec2 gravity)
    : world_(std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y})), groundBody(addBody(BodyType::Static, {1, 1})) {}

// Defined here because the header only declares b2World, and the unique_ptr needs the whole type
// to delete it.
World::~World() = default;

void World::setGravity(Vec2 gravity) { world_->SetGravity({gravity.x, gravity.y}); }

Body World::addBody(BodyType type, Vec2 position, engine::Node* node) {
    b2BodyDef definition;
    definition.type = type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = toMetres(position);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    return Body(world_->CreateBody(&definition));
}

void World::step(float seconds, int velocityIterations, int positionIterations) {
    world_->Step(seconds, velocityIterations, positionIterations);
    // Sleeping and static bodies are included, so a node moved by other means is put back at its
    // body.
    for (b2Body* each = world_->GetBodyList(); each; each = each->GetNext()) {
        const Body body(each);
        if (!body.node()) continue;
        body.node()->setPosition(body.position());
        body.node()->setRotation(body.rotation());
    }
}

void World::hold(Body body, Vec2 point, const Spring& spring) {
    // Without this an earlier joint would stay in the world with no pointer left to destroy it.
    letGo();
    b2MouseJointDef joint;
    joint.bodyA = groundBody.body_;
    joint.bodyB = body.body_;
    joint.target = toMetres(point);
    joint.maxForce = spring.maxForce;
    joint.collideConnected = true;
    // Stiffness depends on the body's mass at this moment; a later change of mass doesn't adjust
    // it.
    b2LinearStiffness(joint.stiffness, joint.damping, spring.hertz, spring.dampingRatio, joint.bodyA, joint.bodyB);
    mouseJoint = static_cast<b2MouseJoint*>(world_->CreateJoint(&joint));
    body.body_->SetAwake(true);
}

void World::pullTo(Vec2 target) {
    if (mouseJoint) mouseJoint->SetTarget(toMetres(target));
}

void World::letGo() {
    if (mouseJoint) world_->DestroyJoint(std::exchange(mouseJoint, nullptr));
}

}  // namespace physics

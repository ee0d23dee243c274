#pragma once

#include <memory>

#include "physics/body.h"

class b2MouseJoint;
class b2World;

namespace physics {

enum class BodyType { Static, Dynamic };

/// The spring between the finger and a body that it holds.
struct Spring {
    float maxForce, hertz, dampingRatio;
};

/// Rigid bodies, which sleep when they rest and collide continuously. Points are in pixels.
class World {
public:
    /// Gravity is in metres a second squared.
    explicit World(Vec2 gravity);
    ~World();

    void setGravity(Vec2 gravity);
    /// The body has no fixtures yet. Its node must last for as long as the world is stepped.
    Body addBody(BodyType type, Vec2 position, engine::Node* node = nullptr);

    /// Lets time pass, and gives each node its body's position and rotation.
    void step(float seconds, int velocityIterations, int positionIterations);

    // One body at a time can be held by a point of it, which a mouse joint then pulls to the target.
    void hold(Body body, Vec2 point, const Spring& spring);
    void pullTo(Vec2 target);
    void letGo();

private:
    std::unique_ptr<b2World> world_;
    Body groundBody;  ///< What the joint hangs from.
    b2MouseJoint* mouseJoint = nullptr;
};

}  // namespace physics

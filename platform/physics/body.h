#pragma once

#include "physics/fixture.h"

class b2Body;

namespace engine {
class Node;
}

namespace physics {

/// A handle to a rigid body, good for as long as its world lives. Points are in pixels.
class Body {
public:
    explicit Body(b2Body* body) : body_(body) {}

    /// The node that follows the body, if any.
    engine::Node* node() const;
    Vec2 position() const;
    /// Degrees, clockwise, and not wrapped.
    float rotation() const;
    void placeUpright(Vec2 position);

    /// An unsound fixture is logged and left out.
    void addFixture(const Fixture& fixture);
    int fixtureCount() const;
    /// Tests only the head of the body's list of fixtures, which is the one added last.
    bool firstFixtureContains(Vec2 point) const;
    /// For every fixture.
    void setFilter(Filter filter);

    /// A bullet can't pass through other moving bodies, however fast it is.
    void setBullet(bool bullet);
    void setFixedRotation(bool fixed);
    void setLinearDamping(float damping);
    void setAngularDamping(float damping);

private:
    friend class World;

    void ensureMass();

    b2Body* body_;
};

}  // namespace physics

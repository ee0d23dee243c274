/*
 * Wraps a Box2D body so that callers place it in pixels and read clockwise degrees, while the
 * shapes of fixtures arrive in metres already. addFixture checks a fixture, converts its shape and
 * filter, and hands both to Box2D. The methods here that can make Box2D recompute the mass end
 * with ensureMass.
 */
#include "physics/body.h"

#include "engine/log.h"
#include "physics/units.h"

namespace physics {
namespace {

b2Filter convert(Filter filter) {
    b2Filter result;
    result.categoryBits = filter.category;
    result.maskBits = filter.mask;
    result.groupIndex = filter.group;
    return result;
}

// Set needs three to eight corners, which isSound has checked before addFixture gets here.
b2PolygonShape convert(const Polygon& polygon) {
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : polygon) corners.emplace_back(corner.x, corner.y);
    b2PolygonShape shape;
    shape.Set(corners.data(), int(corners.size()));
    return shape;
}

b2CircleShape convert(const Circle& circle) {
    b2CircleShape shape;
    shape.m_p = {circle.centre.x, circle.centre.y};
    shape.m_radius = circle.radius;
    return shape;
}

}  // namespace

engine::Node* Body::node() const { return reinterpret_cast<engine::Node*>(body_->GetUserData().pointer); }

Vec2 Body::position() const { return toPixels(body_->GetPosition()); }

// Box2D counts radians counter-clockwise, so an angle of pi/2 comes out as -90.
float Body::rotation() const { return -body_->GetAngle() / engine::radians(1); }

// Only the place and angle change; a moving body keeps its velocity.
void Body::placeUpright(Vec2 position) { body_->SetTransform(toMetres(position), 0); }

void Body::addFixture(const Fixture& fixture) {
    if (!isSound(fixture)) return engine::logError("A degenerate fixture is left out of its body");

    b2FixtureDef definition;
    definition.density = fixture.density;
    definition.friction = fixture.friction;
    definition.restitution = fixture.restitution;
    definition.filter = convert(fixture.filter);
    definition.isSensor = fixture.isSensor;
    definition.userData.pointer = std::uintptr_t(fixture.id);
    // The visit picks the overload of convert for a polygon or a circle. CreateFixture copies the
    // shape, so a pointer to this local is enough.
    const auto create = [&](const auto& ownShape) {
        const auto shape = convert(ownShape);
        definition.shape = &shape;
        body_->CreateFixture(&definition);
    };
    std::visit(create, fixture.shape);
    ensureMass();
}

int Body::fixtureCount() const {
    int count = 0;
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) ++count;
    return count;
}

bool Body::firstFixtureContains(Vec2 point) const {
    const b2Fixture* first = body_->GetFixtureList();
    return first && first->TestPoint(toMetres(point));
}

// Reaches the fixtures present now; one added later brings its own filter.
void Body::setFilter(Filter filter) {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetFilterData(convert(filter));
}

void Body::setBullet(bool bullet) { body_->SetBullet(bullet); }

void Body::setFixedRotation(bool fixed) {
    body_->SetFixedRotation(fixed);
    // Changing the flag makes Box2D work out the mass from the fixtures again, which discards a
    // mass set by ensureMass.
    ensureMass();
}

void Body::setLinearDamping(float damping) { body_->SetLinearDamping(damping); }

void Body::setAngularDamping(float damping) { body_->SetAngularDamping(damping); }

/// A dynamic body whose fixtures have no density would hang in the air.
void Body::ensureMass() {
    // With an inertia of 0, forces move the body but don't turn it. A later fixture with density
    // replaces this with a computed mass.
    const b2MassData oneKilogram{1, {0, 0}, 0};
    if (body_->GetType() == b2_dynamicBody && body_->GetMass() == 0) body_->SetMassData(&oneKilogram);
}

}  // namespace physics

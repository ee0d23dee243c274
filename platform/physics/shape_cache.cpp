/*
 * Turns shape files into lists of fixtures by body name, and later adds such a list to a body.
 * addShapesWithFile reads the metadata first, because the ratio in it converts every length to
 * metres. The readers below it throw, and it catches and reports once for the file. Soundness
 * isn't checked while reading: Body::addFixture does that for each fixture.
 */
#include "physics/shape_cache.h"

#include <cstdio>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/property_list.h"

namespace gbox2d {
namespace {

using namespace physics;
using Json = nlohmann::json;

// The readers throw at whatever does not fit the format.

Vec2 readPoint(const Json& text) {
    Vec2 point;
    // Spaces around the brace and the numbers are optional: "{3,-4.5}" reads like "{ 3, -4.5 }". A
    // result of 2 means that both numbers were found.
    if (std::sscanf(text.get<std::string>().c_str(), " { %f , %f }", &point.x, &point.y) != 2)
        throw std::runtime_error(text.dump() + " is not a point");
    return point;
}

/// All but the shape. A key that is left out keeps its default.
Fixture readProperties(const Json& source) {
    // A key that is present with the wrong type throws instead of falling back to the default.
    Fixture fixture;
    fixture.density = source.value("density", fixture.density);
    fixture.friction = source.value("friction", fixture.friction);
    fixture.restitution = source.value("restitution", fixture.restitution);
    fixture.filter.category = source.value("filter_categoryBits", fixture.filter.category);
    fixture.filter.mask = source.value("filter_maskBits", fixture.filter.mask);
    fixture.filter.group = source.value("filter_groupIndex", fixture.filter.group);
    fixture.isSensor = source.value("isSensor", 0) != 0;
    fixture.id = source.value("id", 0);
    return fixture;
}

void readFixtures(const Json& source, float ratio, std::vector<Fixture>& fixtures) {
    Fixture fixture = readProperties(source);
    const Json& type = source.at("fixture_type");
    if (type == "CIRCLE") {
        const Json& circle = source.at("circle");
        fixture.shape = Circle{readPoint(circle.at("position")) / ratio, circle.at("radius").get<float>() / ratio};
        fixtures.push_back(fixture);
    } else if (type == "POLYGON") {
        // Each polygon becomes a fixture of its own, with the same properties and id. With a ratio
        // of 32 the point {64, 16} becomes (2, 0.5). emplace starts each round with an empty
        // polygon.
        for (const Json& points : source.at("polygons")) {
            Polygon& polygon = fixture.shape.emplace<Polygon>();
            for (const Json& point : points) polygon.push_back(readPoint(point) / ratio);
            fixtures.push_back(fixture);
        }
    } else {
        throw std::runtime_error(type.dump() + " is not a type of fixture");
    }
}

/// The file's lengths to a metre.
float readRatio(const Json& metadata) {
    const float ratio = metadata.at("ptm_ratio");
    // Written as a negation so that NaN is refused along with zero and negative ratios.
    if (metadata.at("format") != 1 || !(ratio > 0)) throw std::runtime_error("unknown format");
    return ratio;
}

}  // namespace

GB2ShapeCache* GB2ShapeCache::getInstance() {
    static GB2ShapeCache instance;
    return &instance;
}

void GB2ShapeCache::addShapesWithFile(std::string_view file) {
    try {
        const Json root = engine::readPropertyList(file);
        const float ratio = readRatio(root.at("metadata"));
        for (const auto& [name, body] : root.at("bodies").items()) {
            std::vector<Fixture> fixtures;
            for (const Json& source : body.at("fixtures")) readFixtures(source, ratio, fixtures);
            // Stored only once all the body's fixtures are read. If one throws, this body keeps
            // what was known of it, the bodies before it in the loop stay replaced, and the rest
            // are not reached.
            bodies_[name] = std::move(fixtures);
        }
    } catch (const std::exception& error) {
        engine::files().reportMissing(file, fmt::format("is not a shape file: {}", error.what()));
    }
}

void GB2ShapeCache::addFixturesToBody(Body body, std::string_view name) const {
    const auto found = bodies_.find(name);
    if (found == bodies_.end()) return engine::files().reportMissing(name, "is in no shape file");
    // The order matters to firstFixtureContains: it tests the fixture added last, so the last
    // sound one in this list.
    for (const Fixture& fixture : found->second) body.addFixture(fixture);
}

}  // namespace gbox2d

/*
 * Plans a property list of physics bodies for each element of a sheet that has data-shapes. Each
 * polygon directly inside it becomes a body under every name in its data-bodies, cut into convex
 * parts, while density, friction and restitution come from the enclosing element. The outlines are
 * read and cut during planning, so a bad one throws before its job is added.
 */
#include <fmt/core.h>

#include "convex.h"
#include "planners.h"
#include "property_list.h"
#include "system.h"

namespace bake {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxCorners = 8;
constexpr double kPixelsPerMetre = 32;

/// Turns the sheet's y, which points down, into the game's.
Polygon readOutline(pugi::xml_node polygon) {
    Polygon outline;
    for (const std::string& pair : split(polygon.attribute("points").value())) {
        // SVG also allows points written as 1 2 3 4, but a pair without its comma is rejected
        // here.
        const std::vector<std::string> numbers = split(pair, ',');
        if (numbers.size() != 2) throw std::runtime_error("\"" + pair + "\" is not a point x,y");
        outline.push_back({std::stod(numbers[0]), -std::stod(numbers[1])});
    }
    return outline;
}

Json describeBody(const Polygon& outline, pugi::xml_node material) {
    Json polygons = Json::array();
    for (const Polygon& part : cutIntoConvex(outline, kMaxCorners)) {
        Json& points = polygons.emplace_back(Json::array());
        // The doubled braces are literal, so the point (1.5, -4.5) is written as the string
        // {1.5,-4.5}.
        for (const Point point : part) points.push_back(fmt::format("{{{},{}}}", point.x, point.y));
    }
    // One fixture holds all the convex parts, so they share these values. The unsigned literals
    // make convert() write integers rather than reals.
    const Json fixture{{"fixture_type", "POLYGON"},
                       {"polygons", polygons},
                       {"density", material.attribute("data-density").as_double(1)},
                       {"friction", material.attribute("data-friction").as_double(1)},
                       {"restitution", material.attribute("data-restitution").as_double(0)},
                       {"filter_categoryBits", 0x0001u},
                       {"filter_maskBits", 0xFFFFu},
                       {"filter_groupIndex", 0u},
                       {"isSensor", 0u}};
    return {{"anchorpoint", "{0.5,0.5}"}, {"fixtures", Json::array({fixture})}};
}

}  // namespace

void planShapes(const Sheet& sheet, Jobs& jobs) {
    for (const pugi::xpath_node found : sheet.root().select_nodes("//*[@data-shapes]")) {
        const pugi::xml_node group = found.node();
        Json bodies = Json::object();
        for (const pugi::xml_node polygon : group.children("polygon")) {
            for (const std::string& name : split(polygon.attribute("data-bodies").value(), ',')) {
                // Without this check a later outline would silently replace an earlier one.
                if (bodies.contains(name)) throw std::runtime_error("two outlines are the body " + name);
                bodies[name] = describeBody(readOutline(polygon), group);
            }
        }
        const Json content{{"metadata", {{"format", 1u}, {"ptm_ratio", kPixelsPerMetre}}}, {"bodies", bodies}};
        jobs.push_back(propertyListJob(sheet.file(), group.attribute("data-shapes").value(), content));
    }
}

}  // namespace bake

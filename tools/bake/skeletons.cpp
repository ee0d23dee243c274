/*
 * Plans, for each svg with data-skeleton, a job that writes a skeleton's JSON, its atlas index and
 * the page with its parts. Planning collects bones, slots and animations in a Figure, with one
 * standalone SVG for each slot. The job then draws those, measures their ink, completes the slots
 * and packs the parts onto the page. Until then the drawings and the JSON slots must stay in the
 * same order, as they are matched by index. The sheet's y points down, while the offsets in the
 * JSON point up.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <numeric>

#include "planners.h"
#include "raster.h"
#include "system.h"

namespace bake {
namespace {

using Json = nlohmann::json;

// Rows wrap at this width, but a single wider part still makes the page wider.
constexpr int kPageWidth = 1024;
constexpr int kGap = 2;  // Keeps neighbours on the page from bleeding into each other.

struct Point {
    float x = 0, y = 0;
};

/// A skeleton as its sheet gives it: everything but the places of its parts, which only drawing them shows.
struct Figure {
    std::string name;
    int width = 0, height = 0;
    float resolution = 1;  ///< Pixels of the page to a unit of the drawing.
    // Positions in the drawing, with y down; the JSON holds only offsets from the parent.
    std::map<std::string, Point> joints;
    std::vector<std::string> drawings;  ///< One for each slot.
    Json json{{"bones", Json::array()}, {"slots", Json::array()}, {"animations", Json::array()}};
};

/// The children of an element, with each <include> replaced by the children of the element that it names.
std::vector<pugi::xml_node> membersOf(pugi::xml_node element, const Sheet& sheet) {
    std::vector<pugi::xml_node> members;
    for (const pugi::xml_node child : element) {
        if (std::string_view(child.name()) == "include") {
            // Includes nest. The inner ones are also looked up from the sheet of the figure, not
            // from the sheet in which they stand.
            const auto included = membersOf(sheet.find(child.attribute("from").value()), sheet);
            members.insert(members.end(), included.begin(), included.end());
        } else {
            members.push_back(child);
        }
    }
    return members;
}

std::vector<double> numbers(pugi::xml_attribute attribute) {
    std::vector<double> values;
    for (const std::string& word : split(attribute.value())) values.push_back(std::stod(word));
    return values;
}

Point jointOf(const Figure& figure, const std::string& bone) {
    const auto joint = figure.joints.find(bone);
    if (joint == figure.joints.end()) throw std::runtime_error(figure.name + " has no bone \"" + bone + "\" yet");
    return joint->second;
}

void addBone(Figure& figure, pugi::xml_node bone) {
    const std::string name = bone.attribute("name").value();
    const Point joint{bone.attribute("x").as_float(), bone.attribute("y").as_float()};
    Json entry{{"name", name}};
    // The first bone gets no parent and no offset. Later bones and slots that name none fall back
    // to "root", so that must be the first bone's name if they do. A parent has to come before its
    // children.
    if (!figure.joints.empty()) {
        const std::string parent = bone.attribute("parent").as_string("root");
        const Point from = jointOf(figure, parent);
        // Under a parent at (50, 80), a bone at (60, 50) gets x 10 and y 30, which is above it.
        entry.update({{"parent", parent}, {"x", joint.x - from.x}, {"y", from.y - joint.y}});
    }
    figure.joints[name] = joint;
    figure.json["bones"].push_back(entry);
}

// Adds the slot and its drawing together to keep their indexes equal. The slot's place and size
// are added by bakeFigure(), which is also where a bone that does not exist is noticed.
void addSlot(Figure& figure, pugi::xml_node part, std::string drawing) {
    figure.json["slots"].push_back({{"name", part.attribute("data-slot").value()},
                                    {"bone", part.attribute("data-bone").as_string("root")},
                                    {"alpha", part.attribute("data-alpha").as_float(1)},
                                    {"shown", part.attribute("data-shown").as_bool(true)}});
    figure.drawings.push_back(std::move(drawing));
}

/// A shared motion names bones and slots that not every figure has.
bool hasTarget(const Figure& figure, pugi::xml_node curve) {
    // A curve with both attributes counts as a bone's, here as in curveOf().
    if (curve.attribute("bone")) return figure.joints.contains(curve.attribute("bone").value());
    const std::string slot = curve.attribute("slot").value();
    return std::ranges::any_of(figure.json["slots"], [&](const Json& entry) { return entry["name"] == slot; });
}

Json curveOf(pugi::xml_node curve, int repeat) {
    const std::vector<double> values = numbers(curve.attribute("values"));
    std::vector<double> times = numbers(curve.attribute("times"));
    if (times.empty()) {
        // Spreads the values evenly from 0 to 1, so three get 0, 0.5 and 1. For a single value,
        // max() keeps the divisor from being 0.
        for (std::size_t i = 0; i < values.size(); ++i) times.push_back(i / std::max(1.0, values.size() - 1.0));
    }
    if (values.empty() || times.size() != values.size())
        throw std::runtime_error("a curve needs a time for each value");

    const char* kind = curve.attribute("bone") ? "bone" : "slot";
    return {{kind, curve.attribute(kind).value()},
            {"property", curve.attribute("property").as_string("shown")},
            {"times", times},
            {"values", values},
            {"repeat", repeat * curve.attribute("repeat").as_int(1)}};
}

void addAnimation(Figure& figure, pugi::xml_node animation, const Sheet& sheet) {
    Json curves = Json::array();
    const auto addCurves = [&](pugi::xml_node motion, int repeat) {
        for (const pugi::xml_node curve : membersOf(motion, sheet)) {
            // Curves without a target are dropped silently, including those written in the
            // animation itself.
            if (hasTarget(figure, curve)) curves.push_back(curveOf(curve, repeat));
        }
    };
    for (const std::string& motion : split(animation.attribute("motions").value())) {
        // "walk*2" plays motion-walk twice, and "walk" plays it once. The count multiplies a
        // curve's own repeat, so a curve that repeats 3 times ends up with 6.
        const auto nameAndCount = split(motion, '*');
        addCurves(sheet.find("motion-" + nameAndCount.at(0)), nameAndCount.size() > 1 ? std::stoi(nameAndCount[1]) : 1);
    }
    addCurves(animation, 1);
    figure.json["animations"].push_back({{"name", animation.attribute("name").value()},
                                         {"duration", animation.attribute("duration").as_double(1)},
                                         {"curves", curves}});
}

Figure readFigure(pugi::xml_node svg, const Sheet& sheet) {
    Figure figure{svg.attribute("data-skeleton").value(), svg.attribute("width").as_int(),
                  svg.attribute("height").as_int(), svg.attribute("data-resolution").as_float(1)};
    const auto members = membersOf(svg, sheet);
    for (const pugi::xml_node member : members) {
        if (std::string_view(member.name()) == "bone") addBone(figure, member);
        // The part is drawn alone but in the whole figure's frame, so it keeps its place relative
        // to the others.
        if (member.attribute("data-slot")) addSlot(figure, member, sheet.standalone(svg, {member}));
    }
    // Animations need a second pass: hasTarget() would drop curves for bones or slots that come
    // later in the sheet.
    for (const pugi::xml_node member : members) {
        if (std::string_view(member.name()) == "animation") addAnimation(figure, member, sheet);
    }
    return figure;
}

// The raster covers the whole frame, and the inked area is the piece of it that goes on the page.
// The region has only a size until pack() gives it a place.
struct Part {
    std::string slot;
    Raster raster;
    Area inked;
    Area region;  ///< On the page.
};

/// Lays the parts out in rows, tallest first, and returns the page with them on it.
Raster pack(std::vector<Part>& parts) {
    // The stable sort keeps parts of equal height in slot order, so the layout is the same on each
    // run.
    std::ranges::stable_sort(parts, std::greater{}, [](const Part& part) { return part.region.height; });
    int x = kGap, y = kGap, width = kGap, height = kGap;
    for (Part& part : parts) {
        // The first part of a row is placed however wide it is. With parts of 600 by 100 and 500
        // by 80, the first goes to (2, 2); 604 + 500 + 2 is over 1024, so the second goes to (2,
        // 104).
        if (x > kGap && x + part.region.width + kGap > kPageWidth) x = kGap, y = height;
        part.region.x = x;
        part.region.y = y;
        x += part.region.width + kGap;
        width = std::max(width, x);
        height = std::max(height, y + part.region.height + kGap);
    }
    // Without any parts this is still a valid page of 2 by 2 pixels.
    Raster page(width, height);
    for (const Part& part : parts) page.paste(part.raster, part.inked, part.region);
    return page;
}

void bakeFigure(Figure figure, const fs::path& folder) {
    std::vector<Part> parts;
    for (Json& slot : figure.json["slots"]) {
        // The number of parts so far is the index of this slot.
        const Raster raster = Raster::fromSvg(figure.drawings[parts.size()], figure.width, figure.height);
        // A drawing without ink gives an area of zeros; its slot keeps a size of 0, and paste()
        // skips it.
        const Area inked = raster.inkedArea();
        const Point joint = jointOf(figure, slot["bone"]);
        // The offset runs from the joint to the lower left corner of the ink. With the joint at
        // (50, 80) and ink of {40, 20, 30, 40}, x is -10 and y is 80 - 60 = 20.
        slot.update({{"x", inked.x - joint.x},
                     {"y", joint.y - (inked.y + inked.height)},
                     {"width", inked.width},
                     {"height", inked.height}});
        // Rounds up so that a small part keeps at least one pixel: 15 units at a resolution of 0.5
        // take 8 pixels. The slot's own size stays in units.
        const auto pixels = [&](int units) { return int(std::ceil(units * figure.resolution)); };
        parts.push_back({slot["name"], raster, inked, {0, 0, pixels(inked.width), pixels(inked.height)}});
    }

    const std::string pageName = figure.name + ".atlas.png";
    // pack() sets the regions that the atlas lists below, and reorders the parts, so it must run
    // after the slots are done.
    pack(parts).savePng(folder / pageName);
    Json atlas{{"page", pageName}, {"regions", Json::object()}};
    for (const Part& part : parts) {
        if (atlas["regions"].contains(part.slot)) throw std::runtime_error("two slots are named " + part.slot);
        atlas["regions"][part.slot] = {part.region.x, part.region.y, part.region.width, part.region.height};
    }
    writeFile(folder / (figure.name + ".atlas"), atlas.dump());
    writeFile(folder / (figure.name + ".json"), figure.json.dump());
}

}  // namespace

void planSkeletons(const Sheet& sheet, Jobs& jobs) {
    for (const pugi::xpath_node found : sheet.root().select_nodes("//svg[@data-skeleton]")) {
        const Figure figure = readFigure(found.node(), sheet);
        std::string recipe = std::accumulate(figure.drawings.begin(), figure.drawings.end(), figure.json.dump());
        // The JSON leaves out where the first bone stands, yet bakeFigure() measures from absolute
        // joints, so moving that bone must change the recipe too.
        for (const auto& [bone, joint] : figure.joints) recipe += fmt::format(" {} {}", joint.x, joint.y);
        jobs.push_back({sheet.file(),
                        {figure.name + ".json", figure.name + ".atlas", figure.name + ".atlas.png"},
                        recipe,
                        [figure](const fs::path& folder) { bakeFigure(figure, folder); }});
    }
}

}  // namespace bake

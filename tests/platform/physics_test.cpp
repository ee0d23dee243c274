/*
 * Builds small plist shape files as text, loads them into a physics world and asks the resulting
 * bodies which points they cover and how many fixtures they got. The string helpers nest in one
 * another to make a file's text; the test fixture writes it to a scratch folder, registers it and
 * makes a body from it. The last test drops a box onto a wall and reads the outcome from its
 * sprite.
 */
#include <fmt/format.h>

#include <fstream>

#include "core/physics_helpers.h"
#include "drive/scratch_folder.h"
#include "support/game.h"

namespace pomvale {
namespace {

using physics::Body;
using physics::World;

std::string entry(std::string_view key, std::string_view type, std::string_view value) {
    return fmt::format("<key>{0}</key><{1}>{2}</{1}>", key, type, value);
}

// The join supplies the tags between corners and the format string the outermost pair. The
// corners' own braces are arguments, not format text, so they come through unchanged.
std::string polygon(const std::vector<std::string>& points) {
    const std::string corners =
        fmt::format("<array><string>{}</string></array>", fmt::join(points, "</string><string>"));
    return entry("fixture_type", "string", "POLYGON") + entry("polygons", "array", corners);
}

std::string circle(std::string_view radius) {
    return entry("fixture_type", "string", "CIRCLE") +
           entry("circle", "dict", entry("radius", "real", radius) + entry("position", "string", "{ 10, 0 }"));
}

/// A file of one body with one fixture, at 16 lengths a metre.
std::string shapeFile(std::string_view body, const std::string& fixture, std::string_view format = "1") {
    const std::string fixtures =
        entry("fixtures", "array", "<dict>" + entry("density", "real", "1") + fixture + "</dict>");
    return "<plist><dict>" +
           entry("metadata", "dict", entry("format", "integer", format) + entry("ptm_ratio", "real", "16")) +
           entry("bodies", "dict", entry(body, "dict", fixtures)) + "</dict></plist>";
}

class ShapeFiles : public testing::Test {
protected:
    Body load(const std::string& body, const std::string& content) {
        // Empty content writes no file, as the absent case needs. The stream is a temporary, so it
        // is flushed and closed before the file is registered.
        if (!content.empty()) std::ofstream(folder.path() / (body + ".plist")) << content;
        AddGB2ShapeFile(body + ".plist");
        return AddBodyUsingShapes(world, nullptr, body, {100, 100}, true);
    }

    ScratchFolder folder;
    Files assets{folder.path(), folder.path()};
    World world{{0, -10}};
};

TEST_F(ShapeFiles, AreScaledByTheirRatioAndReplacedWhenLoadedAgain) {
    const Body wedge = load("toy", shapeFile("toy", polygon({"{0,0}", "{20,0}", "{0,20}"})));
    // At a scale of 2 the legs of 20 become 40. From the body at 100,100 the first point is 35,2
    // away, a sum of 37 and so inside; the second is 25,25 away, a sum of 50 and so outside.
    EXPECT_TRUE(wedge.firstFixtureContains({135, 102}));
    EXPECT_FALSE(wedge.firstFixtureContains({125, 125}));

    const Body ball = load("toy", shapeFile("toy", circle("5")));
    EXPECT_EQ(ball.fixtureCount(), 1);
    // Doubled, the circle is centred at 120 with radius 10 and spans 110 to 130.
    EXPECT_TRUE(ball.firstFixtureContains({129, 100}));
    EXPECT_FALSE(ball.firstFixtureContains({109, 100}));
    EXPECT_THAT(files().missing(), IsEmpty());
}

TEST_F(ShapeFiles, GiveNoFixtureForWhatIsMissingOrDamaged) {
    // The corners run in order round a convex outline, so only their number is unusual.
    const std::vector<std::string> nineCorners{"{0,0}",   "{10,-2}", "{20,0}", "{26,8}", "{28,18}",
                                               "{22,26}", "{10,30}", "{0,24}", "{-4,12}"};
    const std::map<std::string, std::string> cases{
        {"absent", ""},
        {"garbage", "<plist><dict><key>"},
        {"newer", shapeFile("newer", circle("5"), "2")},
        {"unnamed", shapeFile("another", circle("5"))},
        {"typeless", shapeFile("typeless", "")},
        {"unreadable", shapeFile("unreadable", polygon({"{0,0}", "20,0", "{0,20}"}))},
        {"line", shapeFile("line", polygon({"{0,0}", "{20,0}"}))},
        {"flat", shapeFile("flat", polygon({"{0,0}", "{10,10}", "{20,20}"}))},
        {"endless", shapeFile("endless", polygon({"{0,0}", "{inf,0}", "{0,nan}"}))},
        {"crowded", shapeFile("crowded", polygon(nineCorners))},
        {"dot", shapeFile("dot", circle("0"))},
    };
    for (const auto& [name, content] : cases) {
        testing::internal::CaptureStderr();
        const Body body = load(name, content);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(IsEmpty())) << name;
        EXPECT_EQ(body.fixtureCount(), 0) << name;
        // A body without fixtures must still get through being held and stepped.
        world.hold(body, {}, {1000, 5, 1});
        world.step(0.02f, 8, 3);
    }
}

TEST(Physics, ABoxFallsOntoAWallAndTakesItsSpriteAlong) {
    Game game;
    World world({0, -10});
    AddWall(world, {200, 20}, {300, 50});
    const Node* sprite = AddBox(world, create<Layer>(), "back.png", {300, 400}).node();
    // Four simulated seconds let the box land and settle. The wall starts at 20 and is 50 high,
    // hence the 70 below.
    for (int frame = 0; frame < 240; ++frame) world.step(1.0f / 60, 8, 3);
    EXPECT_NEAR(sprite->x(), 300, 1);
    EXPECT_NEAR(sprite->box().y, 70, 1);
}

}  // namespace
}  // namespace pomvale

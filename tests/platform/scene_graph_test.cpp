/*
 * Builds small scenes on a `Stage` and checks them from two sides. The `SceneGraph` tests read
 * boxes, positions and children straight from the nodes. The `Drawing` tests mostly read single
 * pixels back, for which the stage is made with `true`, while the label test compares sizes.
 * Coordinates have y pointing up, and 60 frames make a second.
 */
#include "engine/progress_bar.h"
#include "support/stage.h"

namespace pomvale {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Rect kSpot{100, 100, 100, 100};

TEST(SceneGraph, BoxesFollowAnchorScaleMirroringAndRotation) {
    Stage stage;
    Sprite* block = stage.addBlock(kRed, {100, 100, 40, 20});
    block->setAnchor({0, 0});
    block->setScale(-2, 1);
    block->hide();
    // The block is placed by its centre, (120, 110), and with the anchor at its corner it grows
    // from there. The scale of -2 mirrors it to the left, so x runs from 120 - 80 = 40 to 120.
    // Hiding it must not change the box.
    EXPECT_EQ(block->box(), (Rect{40, 110, 80, 20}));
    // This is the box's far corner, so the edges count as inside.
    EXPECT_TRUE(block->box().contains({120, 130}));

    block->setScale(1);
    block->setRotation(90);
    // Rotation is clockwise: the centre lies at (20, 10) from the anchor, which a quarter turn
    // makes (10, -20), giving (130, 90).
    EXPECT_LT(distance(block->box().centre(), {130, 90}), 0.01f);

    block->setScale(0);
    EXPECT_FALSE(block->box().contains(block->position()));
    EXPECT_TRUE(block->box().overlaps(kSpot));
    // A scale of 0 has no inverse, so the way back from the window must not yield a point that
    // looks like a hit.
    EXPECT_FALSE(kWindowBox.contains(block->fromWindow(block->position())));
}

TEST(SceneGraph, ALayerIsPlacedByItsCornerButScalesAboutTheCentre) {
    Stage stage;
    Layer* layer = stage.add<Layer>();
    layer->setPosition({10, 0});
    layer->setScaleX(0.5f);
    // The window is 1024 wide, so the layer's centre is at 10 + 512 = 522. Its left edge, 512
    // away, comes to 256 away at half scale: 522 - 256 = 266.
    EXPECT_EQ(layer->toWindow({0, 5}), (Vec2{266, 5}));
    EXPECT_EQ(stage.addBlock(kRed, kSpot)->toWindow({}), (Vec2{100, 100}));
}

TEST(SceneGraph, ReparentingKeepsANodeAndItsActions) {
    Stage stage;
    Node* node = stage.add();
    node->run(moveBy(1, {60, 0}));
    stage.frames(30);
    // The node moves to a new parent halfway through its action, without being removed first. The
    // remaining 30 frames must still bring it to 60.
    stage.add()->addChild(node);
    stage.frames(30);
    EXPECT_EQ(node->x(), 60);
    EXPECT_EQ(stage.scene->children().size(), 1);
}

TEST(Drawing, GoesByZThenArrivalAndGlobalZTakesDescendantsAlong) {
    Stage stage(true);
    Sprite* red = stage.addBlock(kRed, kSpot);
    Sprite* green = stage.addBlock(kGreen, kSpot);
    Sprite* blue = stage.addBlock(kBlue, {0, 0, 100, 100});
    // A child's place counts from its parent's lower left corner, so blue now covers the same spot
    // as the others, behind green.
    green->addChild(blue, -1);
    EXPECT_EQ(stage.pixel(kSpot.centre()), kGreen);

    // Opacity stays with the node itself, whereas `hide` below takes the child along.
    green->setOpacity(0);
    EXPECT_EQ(stage.pixel(kSpot.centre()), kBlue);
    red->setZ(1);
    EXPECT_EQ(stage.pixel(kSpot.centre()), kRed);
    green->setGlobalZ(1);
    EXPECT_EQ(stage.pixel(kSpot.centre()), kBlue);
    green->hide();
    EXPECT_EQ(stage.pixel(kSpot.centre()), kRed);
}

TEST(Drawing, ErasersClearARenderTextureWhichStaysUpright) {
    for (const Blend blend : {Blend::EraseByAlpha, Blend::EraseByColor}) {
        Stage stage(true);
        Sprite* dirt = stage.addBlock(kRed, kSpot);
        Sprite* eraser = stage.addBlock(kWhite, {100, 100, 100, 50});
        eraser->setBlend(blend);
        // Covers the dirt and the eraser themselves, so that the pixels below show the sheet,
        // added last, or green where it was cleared.
        stage.addBlock(kGreen, kWindowBox);
        RenderTexture* sheet = stage.add<RenderTexture>();
        sheet->setPosition(kWindowCentre);
        sheet->paint(*dirt);
        sheet->paint(*eraser);
        EXPECT_EQ(stage.pixel({150, 175}), kRed);
        // The eraser covers y from 100 to 150, the lower half of the dirt. A sheet drawn upside
        // down would fail one of these two checks.
        EXPECT_EQ(stage.pixel({150, 125}), kGreen);
    }
}

TEST(Drawing, ProgressGrowsFromItsMidpointOrClockwiseFromTheTop) {
    Stage stage(true);
    // Relies on the stage being black where nothing is drawn.
    const auto isFilled = [&](Vec2 offset) { return stage.pixel(kWindowCentre + offset) != kBlack; };
    ProgressBar* bar = stage.add<ProgressBar>("Loading_bg.png", Vec2{1, 0}, Vec2{0, 1});
    bar->setPosition(kWindowCentre);
    bar->setPercentage(50);
    // The bar grows in height alone, from the bottom: at 50 the lower half shows across the full
    // width, even at the far left.
    EXPECT_TRUE(isFilled({-500, -10}) && !isFilled({-500, 10}));

    bar->removeFromParent();
    bar = stage.scene->addChild(ProgressBar::createRadial("Loading_bg.png"));
    bar->setPosition(kWindowCentre);
    bar->setPercentage(25);
    // A quarter, clockwise from the top, is the upper right one; the other two points lie just
    // past its two edges.
    EXPECT_TRUE(isFilled({400, 300}) && !isFilled({400, -20}) && !isFilled({-20, 300}));
}

TEST(Drawing, LabelsWrapInTheirBox) {
    Stage stage(true);
    const Label* line = stage.add<Label>("Süße Grüße aus Pomvale", TextStyle{.font = "arialbd.ttf", .size = 30});
    const Label* wrapped =
        stage.add<Label>(line->text(), TextStyle{.font = "arialbd.ttf", .size = 30, .box = {200, 0}});
    EXPECT_GT(line->size().width, 200);
    // A box height of 0 sets no limit: the label takes the height of its two lines.
    EXPECT_EQ(wrapped->size(), (Size{200, 2 * line->size().height}));
}

}  // namespace
}  // namespace pomvale

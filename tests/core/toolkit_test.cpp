/*
 * Tests the toolkit helpers: the language and starter scenes, pixel access, masks, skeleton
 * actions and layer effects. Most run in a whole game and check the state after a wait, while the
 * mask is drawn on a bare stage and judged by its pixels.
 */
#include "core/store_keys.h"
#include "core/toolkit/mask.h"
#include "core/toolkit/mutable_texture.h"
#include "core/toolkit/my_effect.h"
#include "core/toolkit/scene_helpers.h"
#include "core/toolkit/skeleton_helpers.h"
#include "core/toolkit/skeleton_sprite.h"
#include "support/stage.h"

namespace pomvale {
namespace {

TEST(LanguagePicker, StoresTheChoiceAndOpensTheHomeScreen) {
    Game game;
    jumpToScene(game, "LanguageSelection");
    game.tap(game.find("Language_2.png"));
    game.tap(game.find("Language_3.png"));
    game.waitForScene("ZIVUDUZOVERIZIV", 0.4f);
    EXPECT_EQ(store().getInt(keys::kChosenLanguage), 10);
}

TEST(StarterScenes, LeadToAButtonThatEndsTheApplication) {
    Game game;
    jumpToScene(game, "SplashScreen");
    game.waitForScene("HelloWorld", 1.1f);
    game.tap(game.find("CloseNormal.png"));
    EXPECT_TRUE(director().hasEnded());
}

TEST(MutableTexture, KeepsAsMuchOfAColourAsItsFormatHolds) {
    using enum PixelFormat;
    // The same colour, {200, 100, 50, 90}, is written in each format. Four bits keep 200 as 12,
    // which reads back as 12 * 17 = 204. Five bits keep 100 as 12 too, but read back as 12 * 8 =
    // 96. The single alpha bit turns 90 into 255, and a format without alpha reads as opaque.
    const std::pair<PixelFormat, Color> cases[]{
        {RGBA8888, {200, 100, 50, 90}}, {RGBA4444, {204, 102, 51, 85}}, {RGB5A1, {200, 96, 48, 255}},
        {RGB565, {200, 100, 48, 255}},  {A8, {255, 255, 255, 90}},      {Other, kTransparent},
    };
    for (const auto& [format, kept] : cases) {
        CCTexture2DMutable texture(CCTexture2DMutable::Bytes(16), format, 2, 2, {2, 2});
        // Column 2 is just outside a texture 2 wide.
        EXPECT_FALSE(texture.setPixelAt({2, 0}, kWhite));
        EXPECT_EQ(texture.setPixelAt({1, 1}, {200, 100, 50, 90}), format != Other);
        EXPECT_EQ(texture.copy().pixelAt({1, 1}), kept);
    }
}

TEST(Mask, CutsItsShapeOutOfTheObject) {
    Stage stage(true);
    constexpr Color kRed{255, 0, 0};
    Sprite* object = stage.addBlock(kRed, {0, 0, 200, 200});
    Sprite* shape = stage.addBlock(kWhite, {0, 0, 100, 100});
    CCMask* mask = stage.add<CCMask>(object, nullptr, shape);
    // Off the stage, the two blocks no longer draw themselves, so the pixels below are the mask's
    // work.
    object->removeFromParent();
    shape->removeFromParent();
    stage.frames(1);
    mask->mask();
    EXPECT_EQ(stage.pixel({150, 150}), kRed);
    EXPECT_EQ(stage.pixel({50, 50}), kBlack);
}

TEST(SkeletonToolkit, KeepsItsOwnCopiesOfNames) {
    Game game;
    SkeletonAnimation* girl = addSkeleton(director().scene(), "Side_girl", {});
    CCSkeletonSprite* hat = CCSkeletonSprite::create("back.png", girl);
    // The strings here and in the next line are temporaries that are gone before the actions run,
    // so the helpers must keep copies and not pointers.
    hat->AttachBone(std::string("head"), {5, 0});
    girl->run(sequence(CCSetAnimation(girl, std::string("Happy"), true), CCFadeInSlot(0.5f, std::string("Cap_1"))));
    game.wait(0.5f);
    EXPECT_EQ(girl->currentAnimation(kCharacterTrack), "Happy");
    EXPECT_EQ(girl->slotAlpha("Cap_1"), 1);
    EXPECT_EQ(hat->position(), girl->bonePoses()[girl->data().boneIndex("head")].transform(Vec2{}) + Vec2({5, 0}));
}

TEST(SkeletonToolkit, AShadowChildIsGivenTheSameAnimations) {
    Game game;
    SkeletonAnimation* boy = addSkeleton(director().scene(), "Boy", {});
    SkeletonAnimation* shadow = createSkeletonAnimationWithData(boy, globals.mydata[1].data, 1, {}, -1);
    shadow->setTag(SkeletonAnimation::kShadowTag);
    boy->setAnimation(0, "Hi");
    EXPECT_TRUE(CompareRunningAnimation(shadow, "Hi"));
    // A reset gives slots their first alpha again, so this checks that the shadow is still faint
    // afterwards. The tolerance covers the rounding to whole steps of opacity.
    boy->setToSetupPose();
    EXPECT_NEAR(shadow->slotAlpha(shadow->data().slots[0].name), 0.25f, 0.01f);
}

TEST(SceneToolkit, EffectsEndAtRestAndTheLoadingOverlayComesAndGoes) {
    Game game;
    Layer* layer = director().scene()->addChild(create<Layer>());
    for (const int language : {2, 10, 13, 15, 19, 21, 26, 29, 34, 41, 54}) {
        globals.LanguageID = language;
        AddLoadingScreen(layer);
        // An overlay left over from the language before would make the count grow.
        EXPECT_EQ(layer->children().size(), 3);
        RemoveLoadingScreen(layer);
    }
    layer->setScale(0.5f);
    MyEffect::BouncingJelly(layer, 0.1f, 0.5f);
    game.wait(1);
    EXPECT_TRUE(layer->scaleX() == 1 && layer->scaleY() == 1 && !layer->hasActions());
}

}  // namespace
}  // namespace pomvale

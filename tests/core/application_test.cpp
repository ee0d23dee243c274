/*
 * Tests what outlasts a single scene or launch: stored values, the skeleton cache, background and
 * foreground, texts, the banner's squeeze, and timed sounds and bursts. Each test starts a
 * simulated game, moves its clock on with wait() and then looks at the store, the scene or the
 * sounds. The waits add up, so a check's meaning depends on all the waits before it.
 */
#include "core/application.h"

#include "core/host_bridge.h"
#include "core/particle_setup.h"
#include "core/skeleton_animation.h"
#include "core/texts.h"
#include "core/timed_actions.h"
#include "drive/scratch_folder.h"
#include "support/game.h"

namespace pomvale {
namespace {

TEST(Launch, KeepsTheBalanceAndClearsTheSkeletonIndex) {
    const ScratchFolder data;
    {
        // The inner scope ends the first game before the second opens the same folder, so what the
        // second one finds has come through the stored data.
        Game first({.dataFolder = data.path()});
        EXPECT_EQ(first.sceneName(), "SplashActivity");
        EXPECT_THAT(store().values(), Contains(testing::Pair("StarIndex", 0)));
        store().save("StarIndex", 9);
        const SkeletonAnimation* boy = create<SkeletonAnimation>("Boy.json", "Boy.atlas");
        EXPECT_EQ(&create<SkeletonAnimation>("Boy.json", "Boy.atlas")->data(), &boy->data());
        EXPECT_EQ(store().getString("1000"), "Boy.atlas");
        // The index is 1 after a launch, as the second game shows. Two requests for the same files
        // have moved it by one only, since the second was given the data of the first.
        EXPECT_EQ(store().getInt("SpineIndex"), 2);
        EXPECT_EQ(store().getInt("SpineResetData"), 1001);
    }
    Game second({.dataFolder = data.path()});
    EXPECT_EQ(second.balance(), 9);
    EXPECT_FALSE(store().getBool("SpineDataFlag_Boy.atlas"));
    EXPECT_EQ(store().getInt("SpineIndex"), 1);
    EXPECT_EQ(store().getFloat("Scale_Ratio"), 1);
}

TEST(SkeletonCache, TrustsNoSlotThatThisRunDidNotFill) {
    Game game;
    create<SkeletonAnimation>("Ghost.json", "Ghost.atlas");
    store().save("SpineIndex", 200);
    // The store claims in turn that each of these slots holds the boy. The number 200 equals the
    // stored index and -5 can be no index at all. The node's name is its data's file, so it tells
    // whose data came back.
    for (const int slot : {1, 2, 200, -5}) {
        store().save("SpineDataFlag_Boy.atlas", true);
        store().save("SpineDataIndexNumber_Boy.atlas", slot);
        EXPECT_EQ(create<SkeletonAnimation>("Boy.json", "Boy.atlas")->name(), "Boy.json");
    }
}

TEST(Launch, TheBackgroundFreezesTheGameAndOnlySwitchedOnSoundComesBack) {
    Game game;
    globals.music = 0;
    const float before = game.now();
    enterBackground();
    game.wait(1);
    EXPECT_EQ(game.now(), before);
    EXPECT_EQ(audio().effectsVolume(), 0);
    enterForeground();
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST(Splash, AnswersAReleaseOnItsButtonAndHandsALateBackKeyToTheHost) {
    Game game;
    game.back();
    game.wait(1);
    game.back();
    // Two presses of the back key, but one call to the host.
    EXPECT_EQ(std::ranges::count(game.hostCalls(), "getInstance"), 1);
    // Where the finger lifts decides, not where it went down: leaving the button does nothing,
    // while arriving on it opens the next scene.
    game.drag({538, 203}, {100, 700});
    EXPECT_EQ(game.sceneName(), "SplashActivity");
    game.drag({100, 700}, {538, 203});
    EXPECT_EQ(game.sceneName(), "ZIVUDUZOVERIZIV");
}

TEST(Texts, AreAlwaysEnglishAndFallBackOnTheKey) {
    Driver game;
    globals.towerPositions["short"] = {"one line"};
    const std::string english = QelMultiLanguageString("HintLevel_12");
    // Makes sure that a text was found, as a missing one would give back the key and the
    // comparison below would prove little.
    EXPECT_NE(english, "HintLevel_12");
    store().save(keys::kHasChosenLanguage, true);
    store().save(keys::kChosenLanguage, languageIndex("fr"));
    EXPECT_EQ(QelMultiLanguageString("HintLevel_12"), english);
    EXPECT_EQ(globals.LanguageID, 19);
    EXPECT_EQ(QelMultiLanguageString("short"), "short");
    EXPECT_EQ(QelMultiLanguageString("unknown"), "unknown");
}

TEST(Banner, SqueezesThisSceneAwayFromItsEdgeAndLaterOnesAtOnce) {
    for (const bool atBottom : {true, false}) {
        Game game;
        store().save(keys::kBannerAtBottom, atBottom);
        AndroidJNI::ScaleMyView("89");
        // Without a number the request must change nothing, so the scale below is still that of
        // the first one.
        AndroidJNI::ScaleMyView("no digits");
        game.wait(0.5f);
        // A scene 768 high at 0.9 leaves 76.8 free, which lies below it if the banner is at the
        // bottom.
        EXPECT_NEAR(director().scene()->box().y, atBottom ? 76.8f : 0, 0.01f);
        EXPECT_FLOAT_EQ(director().scene()->scaleY(), 0.9f);
        jumpToScene(game, "LoadingScreen");
        EXPECT_FLOAT_EQ(director().scene()->scaleY(), 0.9f);
    }
}

TEST(TimedActions, ASoundIsCutAtTheEndAndASwapComesWhenItsWaitIsOver) {
    Game game;
    Sprite* sprite = director().scene()->addChild(create<Sprite>("back.png"));
    // The sound takes the first second and the swap waits 0.5 s more. The checks fall at 0.9 s,
    // 1.45 s and 1.5 s, just before and after those moments.
    sprite->run(sequence(CCSoundAction("tap.mp3", 1, true), CCImageChange("done.png", 0.5f)));
    game.wait(0.9f);
    EXPECT_THAT(game.loops(), ElementsAre("tap.mp3"));
    game.wait(0.55f);
    EXPECT_THAT(game.loops(), IsEmpty());
    EXPECT_EQ(sprite->name(), "back.png");
    game.wait(0.05f);
    EXPECT_EQ(sprite->name(), "done.png");
}

TEST(TimedActions, ALoopOutlivesItsActionButNotItsScene) {
    Game game;
    Node* node = director().scene()->addChild(create<Node>());
    node->run(CCSoundAction("tap.mp3", 1, true));
    // Stopped before its second is over, the action never gets to cut its loop, so the sound still
    // plays after 2 s. The change of scene is what ends it.
    node->stopActions();
    game.wait(2);
    EXPECT_THAT(game.loops(), ElementsAre("tap.mp3"));
    jumpToScene(game, "LoadingScreen");
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST(TimedActions, ALineThatWaitedForAnotherHasItsWholeTime) {
    Game game;
    game.record();
    playEffect("WAIT FOR SOMETIME.mp3");  // 1.3 s
    // Both lines are asked for while the 1.3 s one speaks. If their time ran from the request, 0.6
    // s and 0.3 s would be over before they could start. All three in turn need 2.2 s, well within
    // the wait.
    director().scene()->run(spawn(CCSoundAction("HEY IT'S DONE .mp3", 0.6f), CCSoundAction("Nice.mp3", 0.3f, true)));
    game.wait(4);
    const auto said = [&](std::string_view name) {
        const auto& lines = game.recording().lines;
        const auto line = std::ranges::find(lines, name, &Recording::Line::name);
        // Start and end are counted in samples. A line that was not said gives -1, which fails the
        // checks below.
        return line == lines.end() ? -1 : double(line->end - line->start) / kMixRate;
    };
    EXPECT_NEAR(said("HEY IT'S DONE .mp3"), 0.6, 0.02);
    EXPECT_NEAR(said("Nice.mp3"), 0.3, 0.02) << "a loop";
    EXPECT_THAT(game.loops(), IsEmpty());
}

TEST(Bursts, ASecondRequestChangesTheKindButNotTheTime) {
    Game game;
    ParticleSetup* bursts = director().scene()->addChild(create<ParticleSetup>());
    bursts->ResetParticle(false, {300, 400}, 1);
    game.wait(0.2f);
    bursts->ResetParticle(true, {}, 1);
    // This is 1 s after the first request but only 0.8 s after the second, so a burst now shows
    // that the first one's time was kept. The one sound shows that they did not both go off.
    game.wait(0.8f);
    EXPECT_THAT(game.sounds(), ElementsAre("particle 2.mp3"));
    EXPECT_EQ(game.find("PhaseCompleteParticle.plist").position(), (Vec2{512, 768}));
}

}  // namespace
}  // namespace pomvale

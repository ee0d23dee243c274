/*
 * Plays the plant-care game through the player helpers on a stepped clock, and judges it by what
 * shows, which sounds were heard and where nodes stand. Each test builds a fresh Game, passes or
 * keeps the hint, takes a tool and then works with it. The helpers share the one finger and the
 * tool in hand, so a tool has to be taken before its work is done. Besides the plain win, the
 * tests cover the order of the tasks, tools left lying or swapped early, and timers that run while
 * the player acts.
 */
#include <algorithm>
#include <set>

#include "core/skeleton_animation.h"
#include "drive/players/plant_care_player.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = plant_care_player;
using enum player::Tool;

/// Tells one layout from another.
float sumOfHeights(const std::vector<const Node*>& nodes) {
    // The sums serve as set keys and are compared exactly, which relies on one layout adding up
    // the same heights in the same order each time.
    float sum = 0;
    for (const Node* node : nodes) sum += node->y();
    return sum;
}

TEST(PlantCareGame, IsPlayedToItsStarsInEveryLayout) {
    std::set<float> dryLayouts, insectLayouts;
    // Seeds are tried until eight dry-leaf layouts and four insect layouts have come up; the limit
    // of 100 stops the search if one never does.
    for (std::uint32_t seed = 1; dryLayouts.size() < 8 || insectLayouts.size() < 4; ++seed) {
        ASSERT_LT(seed, 100u) << "a layout never comes up";
        Game game({.seed = seed});
        game.begin(kPlantCareGame);
        // Both inserts run before the test below. Written straight into the condition, the second
        // would be skipped whenever the first decided it, and an insect layout would go
        // unrecorded.
        const bool isNewDry = dryLayouts.insert(sumOfHeights(game.findAll("PC_DryLeaf1.png"))).second;
        const bool hasNewInsects = insectLayouts.insert(sumOfHeights(player::insects(game))).second;
        if (!isNewDry && !hasNewInsects) continue;

        SCOPED_TRACE(seed);
        play(game);
        game.expectHeardInOrder(
            {"spray.mp3", "germs pick.mp3", "germs put in jar.mp3", "scissor cut.mp3", "flower sparkle.mp3"});
        // One sound for each of the five insects, one mark for each of the three tools and one
        // open bloom for each of the six flowers.
        EXPECT_EQ(game.timesHeard("germs put in jar.mp3"), 5);
        EXPECT_EQ(game.countSeen("PC_RightMark.png"), 3);
        EXPECT_EQ(game.countSeen("PC_Flower4.png"), 6);
        for (const char* spot : {"PC_Green1.png", "PC_Green2.png", "PC_Green3.png"}) EXPECT_TRUE(game.shows(spot));
        for (const Node* insect : player::insects(game)) EXPECT_FALSE(Driver::isSeen(*insect));
        game.expectWin();
    }
}

// The spray is left for last here, after the scissors and the tongs, so the blooming cannot be
// tied to one particular tool.
TEST(PlantCareGame, BloomsAfterTheLastTaskWhicheverThatIs) {
    Game game;
    game.beginPlay(kPlantCareGame);
    player::snip(game);
    player::catchInsects(game);
    // Two finished tasks out of three must not open a flower, however long the player waits.
    game.wait(5);
    EXPECT_EQ(game.countSeen("PC_Flower1.png"), 6);

    game.forgetSounds();
    game.tap(game.find("PC_PanelTool3.png"));
    EXPECT_EQ(game.timesHeard(kPickSound), 0) << "a finished tool was taken";

    player::take(game, kSpray);
    player::spraySpots(game);
    game.up();
    // Timed from the moment the finger lifts after the last spot. The result is due 1 + 2 + 2 = 5
    // seconds later, give or take a tenth.
    const float lastSpray = game.now();
    waitForResult(game);
    EXPECT_NEAR(game.now() - lastSpray, 1 + 2 + 2, 0.1f);
}

TEST(PlantCareGame, TheBackKeyClosesTheHintAndThenLeaves) {
    Game game;
    game.begin(kPlantCareGame);
    game.wait(3);
    EXPECT_FALSE(game.shows("PC_panel.png"));
    // The first press has to stay in the same scene, since it only closes the hint. The panel,
    // absent until then, has reached its place three seconds later, and the second press leaves.
    game.expectBackLeadsTo("PlantCareView");
    game.wait(3);
    EXPECT_EQ(game.find("PC_panel.png").position(), (Vec2{923, 351}));
    game.expectBackLeadsTo("MainView2");
}

TEST(PlantCareGame, ALeafTakesFourSnipsAQuarterSecondApart) {
    Game game;
    game.beginPlay(kPlantCareGame);
    // Held by reference because the leaf's name changes with its picture, so a later search for
    // the first name would miss it.
    const Node& leaf = *game.findAll("PC_DryLeaf1.png").back();
    const Vec2 finger = player::fingerFor(game, kScissors, leaf.position());
    player::take(game, kScissors);
    for (const char* picture : {"PC_DryLeaf2.png", "PC_DryLeaf3.png", "PC_DryLeaf4.png"}) {
        // The finger shifts by one unit back and forth so that the moves differ. All fourteen
        // together may count as one snip, which is why the picture advances by a single step; the
        // short wait then lets the quarter second run out before the next round.
        for (int frame = 0; frame < 14; ++frame) game.move(finger + Vec2{float(frame % 2), 0});
        EXPECT_EQ(leaf.name(), picture);
        game.wait(0.05f);
    }
    // The fourth snip. There is no fifth picture: the leaf goes away instead and must be out of
    // sight 1.3 seconds later.
    game.move(finger);
    game.wait(1.3f);
    EXPECT_FALSE(Driver::isSeen(leaf));
}

TEST(PlantCareGame, FinishingTheSprayLeavesAnotherToolInHand) {
    Game game;
    game.beginPlay(kPlantCareGame);
    player::take(game, kSpray);
    player::spraySpots(game);
    game.up();
    // The next tool is picked up 0.45 seconds after the spraying ends and held for another 0.7, so
    // that the spray is put away while the tongs are already in hand. Clearing the hand at that
    // point would make the catch below fail.
    game.wait(0.45f);
    game.down(Driver::centreOf(game.find("PC_PanelTool2.png")));
    game.wait(0.7f);

    player::grabInsect(game);
    player::carryToJar(game);
    EXPECT_EQ(game.countSeen("PC_RightMark.png"), 1);
    EXPECT_FALSE(game.shows("PC_UseTool1.png"));
}

TEST(PlantCareGame, TheJarCarriesOnlyCaughtInsects) {
    Game game;
    game.beginPlay(kPlantCareGame);
    // No layout puts an insect where the jar comes up.
    constexpr Vec2 kByTheJar{740, 60};
    // The search hands out constant nodes, so the cast is needed to move the snail by hand.
    Node& snail = const_cast<Node&>(game.find("Snail_Green.json"));
    snail.setPosition(kByTheJar);

    player::take(game, kTongs);
    player::grabInsect(game);
    player::carryToJar(game);
    game.wait(1);
    EXPECT_FALSE(game.shows("PC_Jar1.png"));
    // One of the five insects left with the jar. The snail, though it sat right beside the jar, is
    // neither hidden nor moved.
    EXPECT_EQ(std::ranges::count_if(player::insects(game), [](const Node* each) { return Driver::isSeen(*each); }), 4);
    EXPECT_EQ(snail.position(), kByTheJar);
}

TEST(PlantCareGame, TongsLeftWithAnInsectCanBeTakenUpAgain) {
    // The first point lies well inside the window. The second is at the left edge, where part of
    // the tongs may hang outside.
    for (const Vec2 leftAt : {Vec2{500, 600}, Vec2{2, 300}}) {
        Game game;
        game.beginPlay(kPlantCareGame);
        player::take(game, kTongs);
        player::grabInsect(game);
        game.move(leftAt);
        game.up();
        game.wait(1);
        // With the tongs still out, another tool must not be taken, so the only pick sound is the
        // one from taking the tongs.
        game.tap(game.find("PC_PanelTool1.png"));
        EXPECT_EQ(game.timesHeard(kPickSound), 1);

        // Only the part of the arm inside the window can be touched, so the finger goes to the
        // centre of that part, which must be at least 80 wide to be caught.
        const Rect arm = game.find("PC_UseTool21.png").box().clipped(kWindowBox);
        ASSERT_GE(arm.width, 80);
        game.down(arm.centre());
        player::carryToJar(game);
    }
}

TEST(PlantCareGame, AnInsectFlungIntoTheRisingJarLeavesTheGameWinnable) {
    Game game;
    game.beginPlay(kPlantCareGame);
    for (int i = 0; i < 5; ++i) {
        player::take(game, kTongs);
        player::grabInsect(game);
        // Goes straight to the place where the jar comes up, without waiting for it as carryToJar
        // is meant to.
        game.move(player::fingerFor(game, kTongs, {657, 206}));
        game.up();  // While touches are paused.
    }
    // Each of the five throws must count once, and the jar must go away again. A jar that stayed
    // would keep the other two tasks from being finished.
    EXPECT_EQ(game.timesHeard("germs put in jar.mp3"), 5);
    game.wait(2);
    EXPECT_FALSE(game.shows("PC_Jar1.png"));
    for (const Node* insect : player::insects(game)) EXPECT_FALSE(Driver::isSeen(*insect));

    player::spray(game);
    player::snip(game);
    waitForResult(game);
    game.expectWin();
}

TEST(PlantCareGame, ATappedSpiderDropsAndIsBackAfterEightSeconds) {
    Game game;
    game.beginPlay(kPlantCareGame);
    const Node& spider = game.find("spider.json");
    // The second round shows that the spider can be tapped again after its return.
    for (int round = 0; round < 2; ++round) {
        game.tap(spider);
        game.wait(1);
        // A tap during the drop must not start it over: 1 + 2 + 4.8 = 7.8 seconds after the first
        // tap the spider is still away, and by 10.6 seconds its web is back in place.
        game.tap(spider);
        game.wait(2);
        EXPECT_FALSE(Driver::isSeen(spider));
        game.wait(4.8f);
        EXPECT_FALSE(Driver::isSeen(spider));
        game.wait(2.8f);
        EXPECT_EQ(game.find("PC_jaal2.png").position(), (Vec2{38, 780}));
    }
}

TEST(PlantCareGame, IdleAnimationsDoNotPileUp) {
    Game game;
    game.beginPlay(kPlantCareGame);
    // Five minutes without a touch. If idle animations were queued faster than they play, the
    // queue would grow far beyond four entries by then.
    game.wait(300);
    for (const Node* node : game.nodes()) {
        if (const auto* creature = dynamic_cast<const SkeletonNode*>(node)) {
            EXPECT_LE(creature->queueLength(kCharacterTrack), 4u) << node->name();
        }
    }
}

}  // namespace
}  // namespace pomvale

/*
 * Runs actions on a node of a staged scene, advances it by whole frames, and checks where the node
 * ended up or which letters were traced. A frame is a sixtieth of a second, so the expected values
 * follow from counting frames: a move of 60 in one second has gone 1 after the first.
 */
#include "engine/progress_bar.h"
#include "support/stage.h"

namespace pomvale {
namespace {

struct Actions : testing::Test, Stage {
    /// Notes its start with `mark`, and its stop with the capital.
    Action traced(char mark, float seconds) {
        // The callable runs when the action starts, and the one it returns runs when the action
        // has passed its end.
        return lasting(seconds, [=, this](Node&) {
            trace += mark;
            return note(char(std::toupper(mark)));
        });
    }

    Node* node = add();
};

TEST_F(Actions, TakeTheirStartValuesWhenTheyStartAndAdvanceAtOnce) {
    node->run(sequence(moveTo(1, {60, 0}), scaleTo(1, 4)));
    frames(1);
    EXPECT_FLOAT_EQ(node->x(), 1);
    // Set while the move still runs, this is where scaleTo must start: after 90 frames it is half
    // way from 2 to 4, at 3.
    node->setScale(2);
    frames(89);
    EXPECT_FLOAT_EQ(node->scaleX(), 3);
}

TEST_F(Actions, TheNewestScaleWinsButMovesAddUp) {
    node->run(scaleTo(1, 5));
    node->run(scaleTo(1, 2));
    node->run(moveBy(1, {100, 0}));
    node->run(jumpBy(0.5f, {0, 30}, 50, 2));
    frames(10);
    node->setX(node->x() + 7);
    frames(50);
    EXPECT_EQ(node->scaleX(), 2);
    EXPECT_LT(distance(node->position(), {107, 30}), 0.01f);
}

TEST_F(Actions, EndExactlyOnTheirTargets) {
    const Vec2 target{123.456f, -0.1f};
    for (const Action& move :
         {moveTo(0.37f, target), easeBackOut(moveTo(0.37f, target)), easeElasticInOut(moveTo(0.37f, target)),
          easeSineOut(jumpTo(0.37f, target, 33, 3)), bezierTo(0.37f, {9, 9}, {700, 1}, target)}) {
        // So far a start would show any rounding left in the last step, and EXPECT_EQ allows none.
        // 0.37 s is 22.2 frames, so the 23rd passes the end.
        node->setPosition({987.654f, 1e5f});
        node->run(move);
        frames(23);
        EXPECT_EQ(node->position(), target);
    }
    ProgressBar* bar = add<ProgressBar>("back.png", Vec2{}, Vec2{1, 0});
    bar->run(spawn(progressTo(0.37f, 73), fadeTo(0.21f, 253)));
    frames(23);
    EXPECT_EQ(bar->percentage(), 73);
    EXPECT_EQ(bar->opacity(), 253);
}

TEST_F(Actions, CountUntilTheirLastCallbackHasReturned) {
    node->hide();
    node->run(sequence(moveBy(0.5f, {}), call([this] { trace += std::to_string(node->actionCount()); })));
    frames(30);
    EXPECT_EQ(trace, "1");
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, ACallbackMayRestartOrRemoveItsOwnNode) {
    const auto restart = [this] {
        // Stops the very sequence that is calling this, so '?' is never reached; removeSelf then
        // ends the new one before '!'.
        node->stopActions();
        node->run(sequence(call(note('b')), removeSelf(), call(note('!'))));
    };
    node->run(forever(sequence(call(note('a')), call(restart), call(note('?')))));
    frames(10);
    EXPECT_EQ(trace, "ab");
    EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Actions, StopWhenPassedButNotWhenRemoved) {
    // c is shorter than b and ends first; d starts at 0.4 s and is stopped at 0.5 s, so no D
    // follows.
    node->run(sequence(repeat(traced('a', 0.1f), 2), spawn(traced('b', 0.2f), traced('c', 0.1f)), traced('d', 1)));
    frames(30);
    node->stopActions();
    frames(90);
    EXPECT_EQ(trace, "aAaAbcCBd");
}

TEST_F(Actions, RotateToTakesTheShortWayYetRepeatedFullTurnsKeepTurning) {
    node->setRotation(10);
    node->run(rotateTo(1, 350));
    frames(30);
    EXPECT_FLOAT_EQ(node->rotation(), 0);

    for (const float target : {720.0f, -800.0f}) {
        node->stopActions();
        node->run(forever(rotateTo(1, target)));
        // This is 10 frames into the fourth run, so the 15 measured next cross no restart; 90
        // degrees in a quarter of a second is a full turn per run.
        frames(190);
        const float before = node->rotation();
        frames(15);
        EXPECT_NEAR(node->rotation() - before, target > 0 ? 90 : -90, 0.01f);
    }
}

TEST_F(Actions, HugeAndEndlessRepeatsKeepTime) {
    // Rounds begin at 0, 0.5 and 1 s, and 61 frames just reach the third; the scaleTo of no length
    // must add no time.
    node->run(sequence(repeat(sequence(call(note('a')), delay(0.5f), scaleTo(0, 2)), 4294967295u), call(note('!'))));
    frames(61);
    EXPECT_EQ(trace, "aaa");
    EXPECT_TRUE(node->hasActions());
}

TEST_F(Actions, AFrameAnimationKeepsItsLastFrameAndTheSpritesSize) {
    Sprite* sprite = add<Sprite>("fire.png");
    const Size size = sprite->size();
    sprite->run(animate({"done.png", "back.png"}, 0.1f));
    frames(60);
    EXPECT_EQ(sprite->name(), "back.png");
    EXPECT_EQ(sprite->size(), size);
}

}  // namespace
}  // namespace pomvale

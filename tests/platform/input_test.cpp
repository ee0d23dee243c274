/*
 * Checks how posted touches and keys reach the nodes of a scene. Posting does not call a listener:
 * input waits until a frame is run, and the listeners then write into one shared trace, whose
 * order of characters is what the tests compare. The cases cover order and swallowing, merged
 * moves, input switched off, nodes removed by a listener, and a change of scene.
 */
#include "core/transition_round_fade.h"
#include "support/stage.h"

namespace pomvale {
namespace {

struct Inputs : testing::Test, Stage {
    /// Notes a touch as its mark, then "-" for each move and "." for the end; and a key as the capital.
    Node* addListening(char mark, int z = 0) {
        Node* node = scene->addChild(create<Node>(), z);
        node->listen(TouchListener{[=, this](Touch*, Event*) { return trace += mark, true; },
                                   [this](Touch*, Event*) { trace += '-'; }, [this](Touch*, Event*) { trace += '.'; }});
        node->listen(KeyListener{[=, this](Key, Event*) { trace += char(std::toupper(mark)); }});
        return node;
    }

    // Both ends of the touch are posted before the frame, so one frame delivers the whole tap.
    void tap() {
        input().postDown({});
        input().postUp({});
        frames(1);
    }
};

TEST_F(Inputs, GoTopmostFirstUntilSwallowed) {
    // Hidden and lowest, it still hears the tap, last of the three.
    addListening('a', -1)->hide();
    Node* top = addListening('b', 5);
    addListening('c');
    tap();
    EXPECT_EQ(std::exchange(trace, ""), "bca...");

    top->touchListeners().front().swallows = true;
    // This is the node's second key listener. Its first has already written B when the event is
    // consumed, and the nodes below hear nothing.
    top->listen(KeyListener{[](Key, Event* event) { event->consume(); }});
    input().postKeyRelease(Key::Back);
    tap();
    EXPECT_EQ(trace, "Bb.");
}

TEST_F(Inputs, OneFingerMovesOnceAFrameFromWhereItWas) {
    Touch last;
    addListening('a')->listen(
        TouchListener{[](Touch*, Event*) { return true; }, [&](Touch* touch, Event*) { last = *touch; }});
    input().postDown({1, 1});
    // A second finger while the first is down is ignored: the trace has a single "a". The two
    // moves after it are merged into one, from {1, 1} to {3, 3}.
    input().postDown({9, 9});
    input().postMove({2, 2});
    input().postMove({3, 3});
    frames(1);
    EXPECT_EQ(trace, "a-");
    EXPECT_EQ(last.previousLocation, (Vec2{1, 1}));
    EXPECT_EQ(last.location, (Vec2{3, 3}));
}

TEST_F(Inputs, ThatComeWhileSwitchedOffAreDroppedAndLeaveNoClaim) {
    addListening('a');
    input().postDown({});
    frames(1);
    disableInput();
    input().postUp({});
    input().postKeyRelease(Key::Back);
    input().postDown({});
    frames(1);
    enableInput();
    // The touch begun before the switch is forgotten, so this move and end add nothing. The trace
    // is "a" from the first press and "a." from the tap.
    input().postMove({});
    input().postUp({});
    tap();
    EXPECT_EQ(trace, "aa.");
}

TEST_F(Inputs, NodesMayGoDuringDispatch) {
    Node* below = addListening('a');
    Node* above = add();
    above->listen(TouchListener{[=](Touch*, Event*) {
        // The upper node hears the touch first and removes the other before its turn, then itself
        // while its own listener is running.
        below->removeFromParent();
        above->removeFromParent();
        return true;
    }});
    input().postDown({});
    frames(1);
    input().postUp({});
    frames(1);
    EXPECT_EQ(trace, "");
}

TEST_F(Inputs, ReachNoSceneDuringATransitionThoughBothRun) {
    addListening('a')->scheduleOnce("old", 0.5f, note('1'));
    // The member now names the new scene, so the next addListening puts its node there.
    Scene* outgoing = std::exchange(scene, create<Scene>());
    addListening('b')->scheduleOnce("new", 0.55f, note('2'));
    director().replaceScene(create<TransitionRoundFade>(0.6f, scene));
    frames(1);
    EXPECT_FALSE(input().isEnabled());

    // Counted from the start, the new scene replaces the old in frame 19 and the transition ends
    // in frame 37, 18 frames later.
    frames(17);
    EXPECT_TRUE(outgoing->isVisible() && !scene->isVisible());
    // Even with input switched on by hand, a tap during the transition reaches neither scene.
    enableInput();
    tap();
    EXPECT_TRUE(!outgoing->isVisible() && scene->isVisible());
    disableInput();
    frames(17);
    EXPECT_EQ(director().scene(), outgoing);
    frames(1);
    EXPECT_EQ(director().scene(), scene);
    // Nothing here switches input on again, so the "b." shows that the end of the transition did.
    // The "12" before it comes from timers in both scenes.
    tap();
    EXPECT_EQ(trace, "12b.");
}

}  // namespace
}  // namespace pomvale

/*
 * Steps a stage frame by frame, 60 to the second, and checks on which frame timers fire, in what
 * order, and what stops them. `Clockwork` counts its calls and adds up the times passed to it,
 * while `note` leaves marks in `trace` that show the order. The last test posts from another
 * thread through `Mailbox`, whose work runs in the stage's next step.
 */
#include <thread>

#include "support/stage.h"

namespace pomvale {
namespace {

struct Clockwork : Node {
    void tick() { ++ticks; }
    void tickAndAskAgain() {
        ++ticks;
        scheduleOnce(&Clockwork::tickAndAskAgain, 0);
    }
    void count(float passed) { seconds += passed; }

    int ticks = 0;
    float seconds = 0;
};

struct Timers : testing::Test, Stage {
    Clockwork* node = add<Clockwork>();
};

TEST_F(Timers, WholeFramesEndOnTheirFrame) {
    // The count is the seconds times 60, as in 1.85 * 60 = 111, and rounding must not cost or gain
    // a frame even after 6006 of them. A delay of 0 still waits for the next frame.
    for (const auto& [seconds, count] : {std::pair{0.1f, 6}, {0.3f, 18}, {1.85f, 111}, {100.1f, 6006}, {0.0f, 1}}) {
        node->ticks = 0;
        node->scheduleOnce(&Clockwork::tick, seconds);
        node->run(delay(seconds));
        frames(count - 1);
        EXPECT_TRUE(node->ticks == 0 && node->hasActions()) << seconds;
        frames(1);
        EXPECT_TRUE(node->ticks == 1 && !node->hasActions()) << seconds;
    }
}

TEST_F(Timers, APendingOneShotKeepsItsDeadline) {
    node->scheduleOnce(&Clockwork::tick, 1);
    frames(30);
    // Ignored, as the first call still waits: frame 59 passes without a tick, and only one comes
    // in all.
    node->scheduleOnce(&Clockwork::tick, 0.1f);
    frames(29);
    EXPECT_EQ(node->ticks, 0);
    frames(200);
    EXPECT_EQ(node->ticks, 1);
}

TEST_F(Timers, AskingAgainForARepeatingOneOnlyChangesItsInterval) {
    node->schedule(&Clockwork::tick, 1);
    frames(15);
    node->schedule(&Clockwork::tick, 0.5f);
    frames(75);
    // The 15 frames already passed count towards the new interval, so ticks come at frames 30, 60
    // and 90. Starting over would give only two.
    EXPECT_EQ(node->ticks, 3);
}

TEST_F(Timers, AOneShotCanAskForItselfAndFiresOnTheNextFrame) {
    node->scheduleOnce(&Clockwork::tickAndAskAgain, 0);
    frames(5);
    // Asking again from within the call must not fire in the same frame, which would never end.
    EXPECT_EQ(node->ticks, 5);
}

TEST_F(Timers, ThoseDueTogetherFireInTheOrderAskedAndAfterActions) {
    Node* other = add();
    other->scheduleOnce("a", 1, note('a'));
    node->scheduleOnce("b", 1, note('b'));
    other->scheduleOnce("c", 1, note('c'));
    // Asked last, yet its mark comes first, as actions run before timers.
    node->run(sequence(delay(1), call(note('!'))));
    frames(60);
    EXPECT_EQ(trace, "!abc");
}

TEST_F(Timers, AFastOneKeepsUpAndACountedOneEnds) {
    // Shorter than a frame, so it must fire more than once in some frames for its times to add up
    // to 5 seconds after 300.
    node->schedule(&Clockwork::count, 0.01f);
    // Waits 2 seconds, so frame 119 is still too early, then fires once and repeats twice.
    node->schedule(&Clockwork::tick, 0.5f, 2, 2);
    frames(119);
    EXPECT_EQ(node->ticks, 0);
    frames(181);
    EXPECT_EQ(node->ticks, 3);
    EXPECT_NEAR(node->seconds, 5, 0.001);
}

TEST_F(Timers, SurviveAStopOfActionsButNotTheirNode) {
    Node* child = node->addChild(create<Node>());
    node->schedule("own", 0, note('t'));
    child->run(forever(call(note('c'))));
    node->stopActions();
    frames(1);
    // `stopActions` spares the node's timer and the child's actions; removing the node ends both.
    EXPECT_EQ(trace, "ct");
    node->removeFromParent();
    frames(5);
    EXPECT_EQ(trace, "ct");
}

TEST(Mailbox, BringsWhatOtherThreadsPostToTheNextStepInOrderAndDropsWhatComesTooLate) {
    std::optional<Mailbox::Address> address;
    std::vector<std::thread::id> threads;
    {
        Stage stage;
        // Kept outside the stage's scope, to be used after the stage is gone.
        address = mailbox().address();
        std::thread([&] {
            for (const char mark : {'a', 'b'}) address->post([&, mark] { stage.note(mark)(); });
            address->post([&] {
                threads.push_back(std::this_thread::get_id());
                mailbox().address().post(stage.note('c'));  // Waits for the next step.
            });
        }).join();
        // The thread has been joined, so both posts are in, yet posting runs nothing by itself.
        EXPECT_EQ(stage.trace, "");
        stage.frames(1);
        EXPECT_EQ(stage.trace, "ab");
        // The work runs on the thread that steps the stage, not on the one that posted it.
        EXPECT_THAT(threads, ElementsAre(std::this_thread::get_id()));
        stage.frames(1);
        EXPECT_EQ(stage.trace, "abc");
        // No step follows, so this still waits when the stage goes.
        address->post(stage.note('d'));
    }
    bool ran = false;
    address->post([&] { ran = true; });
    // A new stage must not take up what was posted after the last one ended.
    const Stage next;
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace pomvale

/*
 * Plays animations on a skeleton node and checks its queue, slot colours and box, partly against a
 * twin that shares the same data.
 */
#include "skeleton/skeleton_node.h"
#include "support/stage.h"

namespace pomvale {
namespace {

struct Skeletons : testing::Test, Stage {
    // Rounds up to whole frames, so that the animation has surely ended: 1.01 seconds take 61
    // frames.
    void playOut(std::string_view animation) { frames(int(std::ceil(girl->animationDuration(animation) * 60))); }

    // Must stay declared before `girl`, whose initialiser uses it.
    std::shared_ptr<const SkeletonData> figure = SkeletonData::read("Side_girl.json", "Side_girl.atlas");
    SkeletonNode* girl = add<SkeletonNode>(figure);
};

TEST_F(Skeletons, PlayTheirQueueInOrderAndSkipWhatTheyLack) {
    girl->setAnimation(1, "Happy");
    girl->addAnimation(1, "Idle");
    // The figure lacks this one: the call is noted as missing, and neither stops Happy nor empties
    // the queue.
    girl->setAnimation(1, "Somersault");
    EXPECT_EQ(girl->currentAnimation(1), "Happy");
    playOut("Happy");
    EXPECT_EQ(girl->currentAnimation(1), "Idle");
    playOut("Idle");
    EXPECT_EQ(girl->currentAnimation(1), "");

    girl->addAnimation(1, "Run", true);
    frames(600);
    EXPECT_EQ(girl->currentAnimation(1), "Run");
    EXPECT_THAT(files().missing(), ElementsAre("Side_girl.json: Somersault"));
}

TEST_F(Skeletons, KeepSlotColoursByNodeAndTheirBoxFollowsThePose) {
    const SkeletonNode* twin = add<SkeletonNode>(figure);
    girl->setSlotAlpha("Cap_1", 1);
    // The alpha belongs to the node, not to the data that both share.
    EXPECT_EQ(twin->slotAlpha("Cap_1"), 0);
    girl->setSlotAlpha("Cap_1", 0);

    girl->setAnimation(1, "Happy");
    frames(15);
    EXPECT_NE(girl->box(), twin->box());
    // Takes the pose back at once, with no frame in between.
    girl->clearTracks();
    EXPECT_EQ(girl->box(), twin->box());
}

}  // namespace
}  // namespace pomvale

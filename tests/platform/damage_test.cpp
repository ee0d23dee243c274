/*
 * Hands lists of patches to a Damage and checks which rectangles it reports as changed. A compare
 * also remembers the frame it was given, so a test alters the shared frame and compares again to
 * see what that change alone costs. The fixture makes the first compare, which has nothing to go
 * by and yields the whole window.
 */
#include "engine/damage.h"

#include <gmock/gmock.h>

#include "support/game.h"  // Prints rectangles.

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Picture : Surface {};

/// A picture of 10 by 10 at `corner`.
Patch patchOf(Surface& surface, Vec2 corner, Color color = kWhite) {
    return {.surface = &surface, .transform = Affine::translation(corner), .area = {0, 0, 10, 10}, .color = color};
}

class DamageTest : public testing::Test {
protected:
    Picture ground, ball, paper;
    Damage damage;
    std::vector<Patch> frame{patchOf(ground, {0, 0}), patchOf(ball, {100, 100}), patchOf(paper, {500, 500})};

    void SetUp() override { ASSERT_THAT(damage.compare(nullptr, frame), ElementsAre(kWindowBox)); }
};

TEST_F(DamageTest, IsNothingForTheSameFrame) { EXPECT_THAT(damage.compare(nullptr, frame), IsEmpty()); }

TEST_F(DamageTest, CoversTheOldAndNewPlaceOfWhatMoved) {
    frame[1].transform = Affine::translation({300, 100});
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(Rect{100, 100, 10, 10}, Rect{300, 100, 10, 10}));
}

TEST_F(DamageTest, CoversWhatChangedColourOrOrder) {
    frame[2].color = Color{.a = 128};
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(Rect{500, 500, 10, 10}));

    frame[2].transform = Affine::translation({105, 105});
    // Makes the moved paper part of the remembered frame, so that the next result comes from the
    // swap alone.
    damage.compare(nullptr, frame);
    std::swap(frame[1], frame[2]);
    const std::vector<Rect> areas = damage.compare(nullptr, frame);
    // Ball and paper share only the corner from 105 to 110, where their order shows; the ground's
    // own area must stay out.
    const Rect overlap{105, 105, 5, 5};
    EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return area.clipped(overlap) == overlap; }));
    EXPECT_FALSE(std::ranges::any_of(areas, [](const Rect& area) { return area.overlaps({0, 0, 10, 10}); }));
}

TEST_F(DamageTest, CoversOnlyWhatCameOrWent) {
    // The later patches shift by one index, yet must still be matched with their old selves and
    // cause no damage.
    frame.insert(frame.begin() + 1, patchOf(ball, {700, 20}));
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(Rect{700, 20, 10, 10}));
    frame.erase(frame.begin());
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(Rect{0, 0, 10, 10}));
}

TEST_F(DamageTest, CoversAPictureThatWasDrawnOn) {
    ++paper.drawings;
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(Rect{500, 500, 10, 10}));
}

TEST_F(DamageTest, TellsAPictureFromOneThatTookItsPlace) {
    Picture newBall;
    frame[1].surface = &newBall;
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(Rect{100, 100, 10, 10}));
}

TEST_F(DamageTest, IsTheWholeTargetAfterAnotherDrawingOrAForget) {
    ++Damage::windowDrawings;
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(kWindowBox));
    damage.forget();
    EXPECT_THAT(damage.compare(nullptr, frame), ElementsAre(kWindowBox));
    Picture target;
    EXPECT_THAT(damage.compare(&target, frame), ElementsAre(kWindowBox));
    // The target's frame is now remembered, so the same one again changes nothing.
    EXPECT_THAT(damage.compare(&target, frame), IsEmpty());
}

TEST(DamageAreas, AreJoinedDownToAFewThatDoNotOverlap) {
    // The first two overlap and become their bounding box, 15 by 15; the third has no width and
    // adds nothing.
    EXPECT_THAT(simplified({{0, 0, 10, 10}, {5, 5, 10, 10}, {40, 0, 0, 10}}), ElementsAre(Rect{0, 0, 15, 15}));
    std::vector<Rect> scattered;
    // The integer division makes ten rows of ten: i = 37 lies at 700, 210.
    for (int i = 0; i < 100; ++i) scattered.push_back({float(i % 10 * 100), float(i / 10 * 70), 5, 5});
    const std::vector<Rect> joined = simplified(scattered);
    EXPECT_LE(joined.size(), kMostDamageAreas);
    for (const Rect& one : scattered) {
        // Clipping leaves a rectangle unchanged just when the area covers it whole, so joining may
        // lose none.
        EXPECT_TRUE(std::ranges::any_of(joined, [&](const Rect& area) { return area.clipped(one) == one; }));
    }
    for (std::size_t i = 0; i < joined.size(); ++i) {
        for (std::size_t j = i + 1; j < joined.size(); ++j) EXPECT_FALSE(joined[i].overlaps(joined[j]));
    }
}

}  // namespace
}  // namespace engine

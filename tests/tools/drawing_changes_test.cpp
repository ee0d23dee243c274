#include "drive/scene_tour.h"
#include "support/game.h"

namespace pomvale {
namespace {

/// The number of pixels that differ, and where the first of them is.
std::string difference(const Image& kept, const Image& whole) {
    int count = 0, first = -1;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        if (kept.pixels[i] == whole.pixels[i]) continue;
        if (count++ == 0) first = int(i);
    }
    if (count == 0) return "";
    return fmt::format("{} pixels differ, the first at ({}, {}) from the top left", count, first % whole.width,
                       first / whole.width);
}

class DrawingChanges : public testing::TestWithParam<std::string> {};

// The scene is played through while a kept frame is drawn from what changes, and now and then drawn whole beside it.
TEST_P(DrawingChanges, GiveTheFrameThatAWholeDrawingGives) {
    Game game({.draws = true});
    jumpToScene(game, GetParam());
    const auto kept = game.renderer().makeTarget(kWindow);
    int frame = 0, compared = 0;
    std::vector<std::string> failures;
    const auto compare = [&] {
        const Image keptImage = game.renderer().readBack(kept.get()).value(), whole = game.screenshot();
        const std::string differs = difference(keptImage, whole);

        if (!differs.empty())
            failures.push_back(fmt::format("at {:.2f} s in {}: {}", game.now(), game.sceneName(), differs));
        ++compared;
    };
    game.afterStep = [&] {
        // Some frames are left out, as after a stall, so that changes also add up between drawings.
        if (++frame % 5 == 2 || frame % 11 == 0) return;
        game.drawChanges(kept.get());
        if (frame % 23 == 0 && failures.size() < 5) compare();
    };
    tourScene(game, sceneRow(GetParam()));
    game.afterStep = nullptr;
    game.drawChanges(kept.get());
    compare();

    EXPECT_THAT(failures, IsEmpty());
    EXPECT_GT(compared, 10);
}

INSTANTIATE_TEST_SUITE_P(AllScenes, DrawingChanges, testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pomvale

/*
 * Gives the child help with the search: a button that points out the first thing still to be
 * found, then needs half a minute to recharge. The touch handler presses it only while
 * isSearchReady is set; the press clears that flag, refills the ring and hands the place of the
 * thing to the marker. The marker belongs to the table layer, so it keeps its place on the table
 * when that slides.
 */
#include "minigames/puzzles/search/finding_stuff_view.h"

namespace pomvale {
namespace {

constexpr float kRechargeSeconds = 30;

struct MarkerArrow {
    Vec2 outwards;
    float rotation = 0;
    bool mirrored = false;
};

constexpr std::array kMarkerArrows{
    MarkerArrow{.outwards = {-1, 0}},
    MarkerArrow{.outwards = {0, 1}, .rotation = 90},
    MarkerArrow{.outwards = {1, 0}, .mirrored = true},
    MarkerArrow{.outwards = {0, -1}, .rotation = -90},
};

}  // namespace

void FindingStuffView::buildSearchButton() {
    searchButton = addChild(create<Sprite>("HS_Search0.png"), 50);
    const Vec2 middle = searchButton->size().centre();
    createSprite(searchButton, "HS_Search0 copy.png", middle, 50);
    searchRing = searchButton->addChild(ProgressBar::createRadial("HS_Search1.png"), 50);
    searchRing->setPosition(middle);
    searchRing->setPercentage(100);
}

void FindingStuffView::buildMarker() {
    targetMarker = addHidden(playLayer, "Round_Indication.png", kWindowCentre, 1000);
    const Vec2 middle = targetMarker->size().centre();
    for (const auto& [outwards, rotation, mirrored] : kMarkerArrows) {
        // Half the picture's size, taken outwards, reaches the middle of an edge: {-1, 0} gives x
        // = 0 at half height, the left edge.
        const Vec2 edge = middle + Vec2{outwards.x * middle.x, outwards.y * middle.y};
        Sprite* arrow = createSprite(targetMarker, "paint_arrow.png", edge);
        arrow->setScale(0.7f);
        arrow->setRotation(rotation);
        arrow->setFlippedX(mirrored);
        arrow->run(swing(0.4f, outwards * 10));
    }
}

void FindingStuffView::pressSearchButton() {
    unschedule(&FindingStuffView::Idel_Sound);
    isSearchReady = false;
    searchRing->run(progressFromTo(kRechargeSeconds, 0, 100));
    // The first pulse comes before the delay, so the button is ready again slightly after the ring
    // is full.
    searchButton->run(sequence(pulse(0.1f, 0.9f), delay(kRechargeSeconds), pulse(0.1f, 0.9f),
                               call([this] { isSearchReady = true; })));
    TapSound();
    // Goes in the order of the slots. A hidden object has been found already and is passed over.
    for (const int target : targetNumbers) {
        if (sceneObjects[target]->isVisible()) return pointAt(sceneObjects[target]->position());
    }
}

void FindingStuffView::pointAt(Vec2 target) {
    targetMarker->run(sequence(place(target), showSelf(), delay(5), hideSelf()));

    // The table slides over if it stands at the other end, or wherever else the target would be out of sight.
    const float scroll = playLayer->x(), onScreen = target.x + scroll;
    // With the table at 0, a target at x = 946 sends it to -325, which shows the target at 621.
    // With the table at -100, one at x = 807 stands at 707 and nothing slides.
    if ((target.x > 900 && scroll > -50) || onScreen > kWindow.width) {
        playLayer->run(moveTo(0.5f, {kFarthestScroll, 0}));
    } else if ((target.x < 470 && scroll < -265) || onScreen < 0) {
        playLayer->run(moveTo(0.5f, {}));
    }
}

}  // namespace pomvale

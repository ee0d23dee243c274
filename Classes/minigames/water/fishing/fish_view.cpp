/*
 * Takes the contest from its opening scene to its result, as a chain of timed calls. The rod is
 * offered two seconds after play starts, input opens a second later, and the first grab of the rod
 * sets the contest going. The closing check repeats itself until all the fish are counted, then
 * stores the scores and shows the outcome.
 */
#include "minigames/water/fishing/fish_view.h"

namespace pomvale {

FishView::FishView() : MiniGame(kFishingGame, "FishView") {
    hidePromotion();
    particleLayer = addBursts(100);
    addSettingPanel();
    squeezePopups();
    showHint();
    globals.isViewStart = true;

    background = createSprite(this, "FishView_Iphone.png", kWindowCentre);
    createSprite(this, "FishView_BG_1.png", {513, 387}, 3);
    hintHand = createSprite(this, "Iron_Hand.png", {1112, 330}, 5);
    buildSides();
    buildPond();

    enableBackKeyAfter(1);
    listenForTouches();
}

void FishView::checkViewStart() {
    globals.isViewStart = false;
    scheduleOnce(&FishView::startingVocal, 2);
}

/// Offers the child her rod. Nothing else moves until she takes it.
void FishView::BeforeStartRace() {
    // The moves are relative: the hand goes from x 1112 to 952 here, and on to 1272 when the
    // contest starts.
    hintHand->run(moveBy(0.5f, {-160, 0}));
    player.rod->run(moveBy(0.5f, {-240, 0}));
    player.rod->run(beckon(0.3f, 0.9f));
    playEffect("Panel Entry.mp3");
    scheduleOnce(&FishView::setTouch, 1);
}

void FishView::startContest() {
    introVoicePlayed = true;
    playEffect("Collect as more fishes as you can in your basket.mp3");
    hintHand->run(moveBy(0.5f, {320, 0}));
    computer.rod->run(moveBy(0.5f, {280, 0}));
    scheduleOnce(&FishView::openFishMouth, 2);
    playEffect("whistle.mp3");
    pond->run(forever(rotateBy(1, 30)));
}

/// With the pond empty, waits for the last fish to leave the nets.
void FishView::checkAllFishInNet() {
    // A fish still hanging in a net isn't counted yet: 10 and 7 make 17 of 18, so it looks again.
    if (player.catches + computer.catches < fishing::kFishCount) {
        return scheduleOnce(&FishView::checkAllFishInNet, 0.5f);
    }
    playEffect(fishing::closingLine(player.catches, computer.catches));
    settingPanel->HideUI();
    // This bars a new grab, and putRodDown ends a drag that is under way.
    hasEnded = true;
    putRodDown();

    globals.compScore = computer.catches;
    globals.yourScore = player.catches;
    globals.Winner = fishing::playerWins(player.catches, computer.catches);
    particleLayer->ResetParticle(true, {}, 1.5f);
    pond->stopActions();
    playEffect("whistle.mp3");
    scheduleOnce(&FishView::ViewCompleted, 1);
}

void FishView::ViewCompleted() {
    if (globals.Winner) showWin();
    else showTryAgain();
}

}  // namespace pomvale

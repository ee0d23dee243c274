#include "minigames/puzzles/blocks/puzzle_view.h"

#include <utility>

namespace pomvale {
namespace {

constexpr int kRoom = 4;
/// Brings the pieces down before the hint has closed.
constexpr Vec2 kOpeningGravity{0, -70};

constexpr std::array kStartVoices{"LET'S PLAY A PUZZLE.mp3", "LET'S PLAY A PUZZLE GAME .mp3"};
constexpr std::array kWinVoices{"KEEP IT UP YOU YOU SOLVE THE PUZZLE .mp3", "KEEP IT UP YOU WON.mp3"};

}  // namespace

PuzzleView::PuzzleView() : MiniGame(kBlocksGame, "PuzzleView"), world(kOpeningGravity) {
    hidePromotion();
    addSettingPanel();
    settingPanel->hide();
    globals.IsPuzzleNumber = true;
    scheduleUpdate();
    disableInput();
    scheduleOnce(&PuzzleView::Openhint, 2);
    bursts = addBursts(10000);

    background = createSprite(this, "Puzzle_BG_Ipad.png", kWindowCentre);
    initPhysics();
    setMainObjects(addChild(create<Layer>()));
    enableBackKeyAfter(1);
    listenForTouches();

    // The scene is squeezed, and the background widened to fill the window again.
    setScaleX(0.8f);
    background->setScaleX(1.26f);
}

void PuzzleView::checkViewStart() {
    if (std::exchange(isStarted, true)) return;
    settingPanel->show();
    run(sequence(delay(0.5f), CCSoundAction("Arrange the parts at the right place.mp3", 2.74f)));
    scheduleOnce(&PuzzleView::setAudio, 0.5f);
    scheduleOnce(&PuzzleView::Settouch, 2);
    scheduleOnce(&PuzzleView::setGravityDelay, 1.3f);
    scheduleOnce(&PuzzleView::appreaciation, 2.5f);
    encourageLock = true;
    scheduleOnce(&PuzzleView::checkAppreaciation, 4);
    pauseInput(1);
}

void PuzzleView::setAudio() {
    stopSfxAudio();
    voiceId = playEffect(randomItem(voiceKind == Voice::Start ? kStartVoices : kWinVoices));
}

bool PuzzleView::onBackKey() {
    disableInput();
    return leaveToRoom(kRoom);
}

}  // namespace pomvale

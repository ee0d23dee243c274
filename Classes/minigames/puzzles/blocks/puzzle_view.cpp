/*
 * Sets up the block puzzle and times its opening. The constructor builds the room with input off
 * and has the hint shown after 2 seconds, while the world already runs. When play starts,
 * checkViewStart() spreads the voices, the softer gravity, the lowered top wall and the return of
 * input over the next seconds.
 */
#include "minigames/puzzles/blocks/puzzle_view.h"

#include <utility>

namespace pomvale {
namespace {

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

    squeeze(background);
}

void PuzzleView::checkViewStart() {
    // Only the first call gets through, so a repeated start can't schedule the opening twice.
    // Touches are ignored until this flag is set.
    if (std::exchange(isStarted, true)) return;
    settingPanel->show();
    run(soundAfter(0.5f, "Arrange the parts at the right place.mp3", 2.74f));
    scheduleOnce(&PuzzleView::setAudio, 0.5f);
    scheduleOnce(&PuzzleView::Settouch, 2);
    scheduleOnce(&PuzzleView::setGravityDelay, 1.3f);
    scheduleOnce(&PuzzleView::appreaciation, 2.5f);
    // Keeps levelCompleteCheck() from reacting until checkAppreaciation() clears the lock at 4
    // seconds. A win is still accepted, as it is tested before the lock.
    encourageLock = true;
    scheduleOnce(&PuzzleView::checkAppreaciation, 4);
    pauseInput(1);
}

void PuzzleView::setAudio() { say(randomItem(voiceKind == Voice::Start ? kStartVoices : kWinVoices)); }

bool PuzzleView::onBackKey() {
    disableInput();
    return leaveToRoom(kPlayroom);
}

}  // namespace pomvale

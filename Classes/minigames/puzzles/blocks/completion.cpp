/*
 * Judges how the pieces stand and reacts to it. levelCompleteCheck(), scheduled by the end of a
 * touch, takes a snapshot with arrangement() and puts it to the rules; a win leads to
 * levelComplete() and, a second later, to LevelDone().
 */
#include <algorithm>

#include "minigames/puzzles/blocks/puzzle_view.h"

namespace pomvale {

blocks::Arrangement PuzzleView::arrangement() const {
    blocks::Arrangement result;
    for (const Sprite* outline : outlineSprites) result.outlines.push_back(outline->box());
    for (const Piece& piece : pieces) result.pieces.push_back({piece.sprite->box(), piece.sprite->rotation()});
    return result;
}

void PuzzleView::levelCompleteCheck() {
    const blocks::Arrangement now = arrangement();
    if (puzzle.uprightPiece != 0) logDebug("GET ROTATION : {}", blocks::tilt(now, puzzle.uprightPiece));
    // A reaction after the win would cut off its voice.
    if (blocks::isComplete(puzzleNumber, now)) return levelComplete();

    // In a puzzle that reacts to 2, 3 and 4 pairs, a count of 3 passes and a count of 1 doesn't.
    // The lock then bars further reactions for 3 seconds.
    if (encourageLock || std::ranges::count(puzzle.reactionCounts, blocks::matchCount(now)) == 0) return;
    encourageLock = true;
    appreaciation();
    scheduleOnce(&PuzzleView::checkAppreaciation, 3);
}

void PuzzleView::levelComplete() {
    isCompleted = true;
    disableInput();
    bursts->ResetParticle(true, {}, 1);
    globals.Winner = true;
    settingPanel->HideUI();
    // Has to be set before setAudio(), which picks its list of voices by it.
    voiceKind = Voice::Win;
    setAudio();
    // Ends the stepping of the physics world, so the finished tower stays as it was judged.
    unscheduleUpdate();
    scheduleOnce(&PuzzleView::LevelDone, 1);
}

void PuzzleView::LevelDone() {
    playEffect("pop up open.mp3");
    showWin();
}

}  // namespace pomvale

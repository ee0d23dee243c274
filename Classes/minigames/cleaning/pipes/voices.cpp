/*
 * Plays the spoken lines and the water sound. Remarks on turns pass through requestVoice, which
 * spaces them out; the opening and the connected line set vocalState and reach setAudio directly,
 * so they are not held back.
 */
#include <utility>

#include "minigames/cleaning/pipes/plumping_view.h"

namespace pomvale {

/// A remark on a turn, unless there has just been one.
void PlumpingView::requestVoice(Vocal vocal) {
    // The exchange tests and claims the slot in one step; vocalTimer frees it four seconds later,
    // and requests in between are dropped rather than queued.
    if (std::exchange(vocalPlaying, true)) return;
    scheduleOnce(&PlumpingView::vocalTimer, 4);
    vocalState = vocal;
    scheduleOnce(&PlumpingView::setAudio, 0.1f);
}

void PlumpingView::setAudio() {
    stopEffect(vocalId);
    switch (vocalState) {
        case Vocal::Opening:
            vocalId = playEffect("A AW THE WATER PIPE IS BROKEN.mp3");
            sfxState = Sfx::SecondOpening;
            scheduleOnce(&PlumpingView::setSFX, 3);
            break;
        // The line before has been stopped above and nothing replaces it, yet the request still
        // uses up its four seconds.
        case Vocal::Silence: break;
        case Vocal::Praise: vocalId = playEffect("Good Job.mp3"); break;
        case Vocal::Connected: vocalId = playEffect("Well done.mp3"); break;
    }
}

void PlumpingView::setSFX() {
    if (sfxState == Sfx::Water) {
        waterId = loopEffect("water can water pour.mp3");
        playEffect("Wow.mp3");
    } else {
        stopEffect(vocalId);
        vocalId = playEffect("LET'S FIX IT .mp3");
    }
}

}  // namespace pomvale

/*
 * Turns a tapped piece by a quarter and, once it has settled, checks the whole network. A complete
 * path sets isConnected, which hands later touches from the pieces to the wheel. Otherwise the
 * hint for lastPipe decides whether a voice is asked for and which pieces blink.
 */
#include "minigames/cleaning/pipes/plumping_view.h"

namespace pomvale {

using namespace pipe_layout;

void PlumpingView::turnPieceAt(Vec2 point) {
    for (std::size_t i = kFirstTurnable; i <= kLastTurnable; ++i) {
        // A piece that is still turning or settling is passed over, and the search goes on to any
        // other piece under the point.
        if (!isOn(pipes[i], point) || pipes[i]->hasActions()) continue;
        playEffect("pipe flip.mp3");
        lastPipe = i;
        pipes[i]->run(easeBackOut(rotateBy(0.2f, 90)));
        // The turn takes 0.2 seconds, so at 0.4 the sprites that the network compares are at rest.
        rescheduleOnce(&PlumpingView::checkHint, 0.4f);
        return;
    }
}

void PlumpingView::checkHint() {
    if (isPipeConected()) {
        isConnected = true;
        showIndication();
        vocalState = Vocal::Connected;
        setAudio();
        return;
    }
    const PipeNetwork::Hint hint = network.hintAfterTurn(lastPipe);
    if (hint.metGap) requestVoice(Vocal::Silence);
    else if (hint.blinking.any()) requestVoice(Vocal::Praise);
    blinkPieces(hint.blinking);
}

/// If it is, this also notes the path and shows it off.
bool PlumpingView::isPipeConected() {
    const auto connection = network.connection();
    if (!connection) return false;
    pathId = connection->pathId;
    particles->ResetParticle(false, kWindowCentre, 0.1f);
    blinkPieces(connection->pieces);
    return true;
}

void PlumpingView::blinkPieces(const PipeNetwork::Marks& pieces) {
    for (std::size_t i = kFirstTurnable; i <= kLastTurnable; ++i) {
        if (pieces[i]) hintPipes[i]->run(sequence(fadeIn(0.5f), fadeOut(0.5f)));
    }
}

}  // namespace pomvale

#include "minigames/cleaning/toilet/toilet_view.h"

namespace pomvale {
namespace {

using namespace toilet_layout;

constexpr Vec2 kDrain{549, 313};

/// Goes round the path, half a second from one corner to the next.
Action whirl(const Whirl& path, std::size_t legs) {
    std::vector<Action> moves;
    for (std::size_t leg = 0; leg < legs; ++leg) moves.push_back(moveTo(0.5f, path[leg % path.size()]));
    return sequence(moves);
}

Action wobble() { return repeat(rotateBy(0.5f, 50), 5); }

/// The water spins down the drain, and comes back fresh to a word of praise.
Action drainAndRefill(float wait, float refillDegrees, Action praise) {
    return sequence(delay(wait), spawn(rotateBy(0.8f, -1080), scaleTo(0.8f, 0)),
                    spawn(rotateBy(1, refillDegrees), scaleTo(1, 1), std::move(praise)));
}

}  // namespace

/// Washes the loosened blockage away.
void ToiletView::setFlushEffect() {
    playEffect("hole open.mp3");
    for (std::size_t i = 0; i < stuckPieces.size(); ++i) {
        stuckPieces[i]->run(sequence(whirl(kStuckPieces[i].whirl, 6), spawn(moveTo(0.5f, kDrain), scaleTo(0.5f, 0))));
    }
    bowlWater->run(sequence(wobble(), rotateTo(0, 0)));
    bowlWater->run(drainAndRefill(3, 1080, CCSoundAction("Perfect.mp3", 1)));
    phase = Phase::Spray;
    scheduleOnce(&ToiletView::CallEventComplet, 4);
}

/// Washes the beaten germs away.
void ToiletView::pullHandle() {
    playEffect("Flush the tank.mp3");
    handle->run(sequence(rotateTo(0.2f, 20), delay(0.5f), rotateTo(0.2f, 0)));
    handleRing->hide();
    handleRing->setOpacity(0);
    bowlWater->run(wobble());
    bowlWater->run(drainAndRefill(2, 720, CCSoundAction("Aww the toilet look so clean.mp3", 3)));
    playEffect("flush.mp3");
    playEffect("flush.mp3");  // Twice, for a fuller rush.
    for (std::size_t i = 0; i < germs.size(); ++i) {
        germs[i]->run(whirl(kGerms[i].whirl, 10));
        germs[i]->run(sequence(delay(2), scaleTo(0.1f, 0)));
    }
    phase = Phase::Done;
    scheduleOnce(&ToiletView::CallEventComplet, 5);
}

}  // namespace pomvale

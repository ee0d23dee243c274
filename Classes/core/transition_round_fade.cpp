/*
 * Covers a change of scene with a ring that shrinks and grows again: with a duration of 2, the
 * scenes swap at 1 second, when the ring is smallest, and the transition finishes at 2.
 */
#include "core/transition_round_fade.h"

#include "core/helpers.h"

namespace pomvale {
namespace {

constexpr float kWideOpen = 17;
constexpr int kRingTag = -86050082;

}  // namespace

void TransitionRoundFade::onEnter() {
    incoming()->hide();
    Sprite* ring = createSprite(this, "CCTransitionRoundFade.png", kWindowCentre, 2);
    ring->setTag(kRingTag);
    ring->setScale(kWideOpen);
    ring->run(sequence(scaleTo(duration() / 2, 1), call([this] { hideOutShowIn(); }),
                       scaleTo(duration() / 2, kWideOpen), call([this] { finish(); })));
}

}  // namespace pomvale

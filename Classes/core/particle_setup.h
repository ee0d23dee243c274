#pragma once

#include "core/prelude.h"

namespace pomvale {

/// An unseen layer that shows bursts on request. It remembers one request only: a new one changes the kind and place
/// of a burst that is still to come, but not its time.
class ParticleSetup : public Layer {
public:
    /// A finished phase rains down from the top edge; a finished tool bursts at `position`.
    void ResetParticle(bool phaseComplete, Vec2 position, float delay);
    /// The same without a sound.
    void ResetParticle1(bool phaseComplete, Vec2 position, float delay);
    void StarParticle(Vec2 position, float delay);

private:
    void ResetTimer();
    void ResetTimer1();
    void StarTimer();

    bool isPhase = false;
    Vec2 burstPosition;
};

}  // namespace pomvale

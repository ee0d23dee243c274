/*
 * Shows bursts after a delay: a public method puts the request in the shared fields and schedules
 * a timer method, which reads those fields only when it fires. `ResetTimer` plays the sound and
 * then runs `ResetTimer1`, so the silent and the sounding request share one way of drawing.
 */
#include "core/particle_setup.h"

#include "core/helpers.h"

namespace pomvale {

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 position, float delay) {
    isPhase = phaseComplete;
    burstPosition = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetParticle1(bool phaseComplete, Vec2 position, float delay) {
    isPhase = phaseComplete;
    burstPosition = position;
    scheduleOnce(&ParticleSetup::ResetTimer1, delay);
}

void ParticleSetup::StarParticle(Vec2 position, float delay) {
    // `isPhase` is left as it was, so a tool burst still waiting keeps its kind but appears at
    // this place.
    burstPosition = position;
    scheduleOnce(&ParticleSetup::StarTimer, delay);
}

void ParticleSetup::ResetTimer() {
    playEffect(isPhase ? "particle 2.mp3" : "particle 1.mp3");
    ResetTimer1();
}

void ParticleSetup::ResetTimer1() {
    if (isPhase) addParticles(this, "PhaseCompleteParticle.plist", {kWindowCentre.x, kWindow.height}, 9990);
    else addParticles(this, "ToolCompleteParticle.plist", burstPosition, 10000);
}

void ParticleSetup::StarTimer() { addParticles(this, "Golden_Star.plist", burstPosition, 10000); }

}  // namespace pomvale

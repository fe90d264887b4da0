/*
 * Remembers what the next burst is to be and lets a timer show it. The fields are read only when
 * the timer fires, so the latest request decides.
 */
#include "services/particle_setup.h"

#include "engine/audio/audio.h"
#include "engine/nodes/particle_system.h"

namespace zv {

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 at, float wait) {
    isPhaseComplete = phaseComplete;
    particlePosition = at;
    after(wait, &ParticleSetup::ResetTimer);
}

void ParticleSetup::ResetTimer() {
    audio().play("particle 2.mp3");
    if (isPhaseComplete) {
        // The point that was asked for plays no part here.
        add(ParticleSystem::create(kBigBurst, kTopCentre), 9990);
    } else {
        add(ParticleSystem::create(kSmallBurst, particlePosition), 10000);
    }
}

}  // namespace zv

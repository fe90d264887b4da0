/*
 * Adds a one-shot burst with its chime to a screen, or a pulsing ring that is later found by its
 * tag, so that no caller has to keep a pointer to it.
 */
#include "levels/shared/sparkles.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/sprite.h"
#include "services/particle_setup.h"

namespace zv {
namespace {

constexpr int kRingTag = 33333;

}  // namespace

void sparkleAt(Node& screen, Vec2 at) {
    screen.add(ParticleSystem::create(kSmallBurst, at), 10);
    audio().play("particle 1.mp3");
}

void celebrateAt(Node& screen, Vec2 at, int z) {
    screen.add(ParticleSystem::create(kBigBurst, at), z);
    audio().play("particle 2.mp3");
}

void showRoundIndication(Node& screen, Vec2 at, float wait) {
    Sprite* ring = screen.addSprite("round-indication.png", at, 100);
    ring->tag = kRingTag;
    // Unseen until `show()` ends the wait; only then does the pulse begin, half a second down to
    // 0.3 and half a second up to 0.8.
    ring->visible = false;
    ring->run(
        sequence(delay(wait), show(),
                 forever(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, 0.8f), delay(0.01f))));
}

void hideRoundIndication(Node& screen) {
    // With no ring on the screen this does nothing.
    if (Node* ring = screen.childByTag(kRingTag)) ring->removeFromParent();
}

}  // namespace zv

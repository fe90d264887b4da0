// Rewards and a hint for the screens that have no `ParticleSetup` or `HintAnimation`.
#pragma once

#include "engine/scene/node.h"

namespace zv {

/// The small burst and its chime, at once.
void sparkleAt(Node& screen, Vec2 at);

/// The big burst and its chime, at once.
void celebrateAt(Node& screen, Vec2 at, int z = 9990);

/// A ring that shows after `wait` seconds, and pulses until it is hidden.
void showRoundIndication(Node& screen, Vec2 at, float wait);
void hideRoundIndication(Node& screen);

}  // namespace zv

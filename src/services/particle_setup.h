// The reward for getting something right: a chime and a burst of stars.
#pragma once

#include "engine/scene/layer.h"

namespace zv {

inline constexpr const char* kSmallBurst = "eventPartical1.plist";
inline constexpr const char* kBigBurst = "PhaseCompleteParticle.plist";

/// Where the big burst rains from.
inline constexpr Vec2 kTopCentre{512, 768};

class ParticleSetup final : public Layer {
public:
    static std::shared_ptr<ParticleSetup> create() { return std::make_shared<ParticleSetup>(); }

    /// Asks for the big burst, or a small one at a point, in `wait` seconds. Only one can be
    /// pending: a second request changes what it will be, but not when it comes.
    void ResetParticle(bool phaseComplete, Vec2 at, float wait);

private:
    void ResetTimer();

    bool isPhaseComplete = false;
    Vec2 particlePosition;
};

}  // namespace zv

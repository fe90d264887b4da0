// The change between screens: a round window closes over the old one and opens on the new.
#pragma once

#include "engine/scene/scene.h"

namespace zv {

class CCTransitionRoundFade final : public Transition {
public:
    static ScenePtr create(float seconds, ScenePtr next, Color colour = {0, 0, 0});

    /// The colour has no effect: the picture is drawn in its own.
    bool initWithDuration(float seconds, ScenePtr next, Color colour = {0, 0, 0});

private:
    void begin() override;

    float seconds_ = 0;
};

}  // namespace zv

// The change between screens: a round window closes over the old one and opens on the new.
#pragma once

#include "engine/scene/scene.h"

namespace zv {

class CCTransitionRoundFade final : public Transition {
public:
    CCTransitionRoundFade(float seconds, ScenePtr next)
        : Transition(std::move(next)), seconds_(seconds) {}

    /// The colour has no effect: the picture is drawn in its own.
    static ScenePtr create(float seconds, ScenePtr next, Color /*colour*/ = {0, 0, 0}) {
        return std::make_shared<CCTransitionRoundFade>(seconds, std::move(next));
    }

private:
    void begin() override;

    float seconds_;
};

}  // namespace zv

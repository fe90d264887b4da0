/*
 * Runs the whole change as one sequence of actions on a single window sprite, which takes its
 * length from `initWithDuration`; that must therefore come before `begin`.
 */
#include "services/round_fade.h"

#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"

namespace zv {

ScenePtr CCTransitionRoundFade::create(float seconds, ScenePtr next, Color colour) {
    auto fade = std::make_shared<CCTransitionRoundFade>();
    fade->initWithDuration(seconds, std::move(next), colour);
    return fade;
}

bool CCTransitionRoundFade::initWithDuration(float seconds, ScenePtr next, Color /*colour*/) {
    seconds_ = seconds;
    leadTo(std::move(next));
    return true;
}

void CCTransitionRoundFade::begin() {
    constexpr float kWideOpen = 17;  // The picture's clear disc then holds the whole canvas.

    Sprite* window = addSprite("CCTransitionRoundFade.png", kCentre, 2);
    window->tag = static_cast<int>(0xFADEFADE);
    window->scale = Vec2{kWideOpen};
    // The screens change places while the window is at its smallest. For a change of 1 second it
    // closes from 17 to 1 in half a second, the swap follows, and it opens again in the other
    // half.
    window->run(sequence(scaleTo(seconds_ / 2, 1), call([this] { hideOutShowIn(); }),
                         scaleTo(seconds_ / 2, kWideOpen), call([this] { finish(); })));
}

}  // namespace zv

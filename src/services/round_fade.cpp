#include "services/round_fade.h"

#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"

namespace zv {

void CCTransitionRoundFade::begin() {
    constexpr float kWideOpen = 17;  // The picture's clear disc then holds the whole canvas.

    Sprite* window = addSprite("CCTransitionRoundFade.png", kCentre, 2);
    window->tag = static_cast<int>(0xFADEFADE);
    window->scale = Vec2{kWideOpen};
    window->run(sequence(scaleTo(seconds_ / 2, 1), call([this] { hideOutShowIn(); }),
                         scaleTo(seconds_ / 2, kWideOpen), call([this] { finish(); })));
}

}  // namespace zv

// Shows the child where to go next, with a pulsing ring or a pointing hand. A layer has one of
// each.
#pragma once

#include "engine/nodes/sprite.h"
#include "engine/scene/layer.h"

namespace zv {

class HintAnimation final : public Layer {
public:
    HintAnimation();

    static std::shared_ptr<HintAnimation> create() { return std::make_shared<HintAnimation>(); }

    /// The ring pulses at once, and can be seen after `wait` seconds.
    void RoundHint(Vec2 at, float wait);
    void HideRoundHint();

    /// After `wait` seconds the hand makes `trips` round trips, and then stays at `from`.
    void TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int trips, int moveSeconds);
    void HideHint();

    Sprite* handSprite;
    Sprite* ringSprite;
    int hintRotation = 0;
};

}  // namespace zv

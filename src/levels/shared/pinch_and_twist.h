// Two fingers on a sticker: moving them apart makes it larger, and the first turns it about its
// centre, from whatever angle that sticker was left at.
#pragma once

#include "engine/scene/layer.h"

namespace zv {

struct PinchAndTwist {
    static constexpr float minStickerScale = 1;
    static constexpr float maxStickerScale = 2;

    /// Where the sticker sits from the finger that drags it. A pinch leaves it wherever the two
    /// fingers took it, and when one of them lifts the other drags it on from there.
    Vec2 grip{};

    void apply(Node& sticker, const Touch& first, const Touch& second);
};

}  // namespace zv

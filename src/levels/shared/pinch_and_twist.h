// Two fingers on a sticker: it grows and shrinks as they spread and close, turns as the line
// between them turns, and its middle goes where the point between them goes. So a straight spread
// only enlarges it, a twist only turns it, and two fingers that slide together only move it.
#pragma once

#include "engine/scene/layer.h"

namespace zv {

struct PinchAndTwist {
    static constexpr float minStickerScale = 1;
    static constexpr float maxStickerScale = 2;

    /// Where the sticker sits from the finger that drags it. A pinch leaves it wherever the two
    /// fingers took it, and when one of them lifts the other drags it on from there.
    Vec2 grip{};
    /// The finger that `grip` belongs to.
    std::int64_t gripFinger = 0;

    void apply(Node& sticker, const Touch& first, const Touch& second) const;
};

}  // namespace zv

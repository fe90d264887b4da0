// Two fingers on a sticker: moving them apart makes it larger, and the first turns it about its
// centre.
#pragma once

#include "engine/scene/layer.h"

namespace zv {

struct PinchAndTwist {
    static constexpr float minStickerScale = 1;
    static constexpr float maxStickerScale = 2;

    /// One angle for all the stickers of a screen: the next takes over where the last was left.
    float twistAngle = 0;

    void apply(Node& sticker, const Touch& first, const Touch& second);
};

}  // namespace zv

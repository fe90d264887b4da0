#include "levels/shared/pinch_and_twist.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/scene/touch_tuning.h"

namespace zv {

void PinchAndTwist::apply(Node& sticker, const Touch& first, const Touch& second) const {
    const Node& parent = *sticker.parent();
    const Vec2 before = parent.fromCanvas(second.previous) - parent.fromCanvas(first.previous);
    const Vec2 now = parent.fromCanvas(second.location) - parent.fromCanvas(first.location);

    // Fingers that are about to meet, or have only just parted, give no true spread or angle.
    if (std::min(glm::length(before), glm::length(now)) >= kSmallestPinch) {
        const float ratio = glm::length(now) / glm::length(before);
        sticker.scale = Vec2{std::clamp(sticker.scale.x * ratio, minStickerScale, maxStickerScale)};

        // Its rotation is clockwise, and the canvas's angles count the other way.
        const float turn = glm::degrees(std::atan2(now.y, now.x) - std::atan2(before.y, before.x));
        sticker.rotation -= std::remainder(turn, 360.0f);
    }

    const auto middle = [&](Vec2 a, Vec2 b) {
        return (parent.fromCanvas(a) + parent.fromCanvas(b)) / 2.0f;
    };
    sticker.position +=
        middle(first.location, second.location) - middle(first.previous, second.previous);
}

}  // namespace zv

#include "levels/shared/pinch_and_twist.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace zv {

void PinchAndTwist::apply(Node& sticker, const Touch& first, const Touch& second) {
    const float spread = glm::distance(first.location, second.location);
    const float spreadBefore = glm::distance(first.previous, second.previous);
    const float ratio = spread > 0 && spreadBefore > 0 ? spread / spreadBefore : 1;
    sticker.scale = Vec2{std::clamp(sticker.scale.x * ratio, minStickerScale, maxStickerScale)};

    const auto bearing = [&](Vec2 finger) {
        const Vec2 arm = sticker.parent()->fromCanvas(finger) - sticker.position;
        return glm::degrees(std::atan2(arm.y, arm.x));
    };
    sticker.rotation -= bearing(first.location) - bearing(first.previous);
}

}  // namespace zv

#include "levels/shared/stroke.h"

#include <cmath>

namespace zv {

std::vector<Vec2> stampsAlong(const Touch& stroke, Vec2 offset) {
    // On a screen squeezed nearly flat, a small move of the finger is an enormous stroke.
    constexpr float kMostStamps = 4096;

    const float length = glm::distance(stroke.location, stroke.previous);
    std::vector<Vec2> places(static_cast<std::size_t>(std::min(std::ceil(length), kMostStamps)));
    for (float walked = 0; Vec2 & place : places) {
        place = glm::mix(stroke.location, stroke.previous, walked++ / length) + offset;
    }
    return places;
}

}  // namespace zv

/*
 * Builds transforms from position, angle and scale, and takes boxes and points through them and
 * back.
 */
#include "engine/core/geometry.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace zv {

Vec2 heading(float degrees) {
    if (degrees == 0) return {1, 0};
    return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

Transform placement(Vec2 position, float degrees, Vec2 scale) {
    // `heading` counts counter-clockwise and `degrees` is clockwise, hence the minus.
    const Vec2 across = heading(-degrees);
    const Vec2 up{-across.y, across.x};
    return {{across * scale.x, 0}, {up * scale.y, 0}, {position, 1}};
}

Rect transformed(const Transform& transform, const Rect& box) {
    // Absolute values keep the size positive whichever way the axes point: a 2 by 1 box turned by
    // 90 degrees becomes 1 by 2.
    const Vec2 size =
        glm::abs(Vec2{transform[0]}) * box.size.x + glm::abs(Vec2{transform[1]}) * box.size.y;
    return Rect::around(transformed(transform, box.centre()), size);
}

Vec2 untransformed(const Transform& transform, Vec2 point) {
    constexpr Vec2 kNowhere{-1e6f, -1e6f};
    if (glm::abs(glm::determinant(transform)) < 1e-8f) return kNowhere;
    return transformed(glm::inverse(transform), point);
}

}  // namespace zv

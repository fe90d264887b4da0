// Points, boxes, transforms and colours. The canvas has its origin bottom left and y up.
#pragma once

#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace zv {

using Vec2 = glm::vec2;
using Pixels = glm::ivec2;
using Transform = glm::mat3;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Rgba = glm::vec4;

inline constexpr Vec2 kCanvas{1024, 768};
inline constexpr Vec2 kCentre{512, 384};

struct Color {
    std::uint8_t red = 255, green = 255, blue = 255;

    bool operator==(const Color&) const = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Rect {
    Vec2 origin;
    Vec2 size;

    static Rect between(Vec2 low, Vec2 high) { return {low, high - low}; }
    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, size}; }

    Vec2 far() const { return origin + size; }
    Vec2 centre() const { return origin + size / 2.0f; }
    bool empty() const { return size.x <= 0 || size.y <= 0; }

    /// An empty box holds nothing, or a mouse could hit the exact centre of a thing at scale 0.
    bool holds(Vec2 point) const { return !empty() && meets({point, {}}); }

    bool meets(const Rect& other) const {
        return origin.x <= other.far().x && other.origin.x <= far().x &&
               origin.y <= other.far().y && other.origin.y <= far().y;
    }

    Rect joined(const Rect& other) const {
        return between(glm::min(origin, other.origin), glm::max(far(), other.far()));
    }
};

/// Scales, then turns clockwise, then moves.
Transform placement(Vec2 position, float degrees, Vec2 scale);

inline Vec2 transformed(const Transform& transform, Vec2 point) {
    return Vec2{transform[0]} * point.x + Vec2{transform[1]} * point.y + Vec2{transform[2]};
}

/// The smallest axis-aligned box around the transformed one.
Rect transformed(const Transform& transform, const Rect& box);

/// The point that `transform` takes to `point`. A transform that squashes everything flat has
/// none, and gives a point far from everything.
Vec2 untransformed(const Transform& transform, Vec2 point);

/// The unit vector at this angle, counter-clockwise from the x axis.
Vec2 heading(float degrees);

}  // namespace zv

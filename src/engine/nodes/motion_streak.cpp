/*
 * Leaves a trail of ageing points behind a moving node and draws it as a chain of textured quads.
 * Each step ages the points, drops expired ones from the front and adds the current position once
 * it is far enough from the newest. Drawing then joins neighbouring points, each faded by its age.
 */
#include "engine/nodes/motion_streak.h"

namespace zv {

MotionStreak::MotionStreak(const Look& look) : look_(look), texture_(textures().get(look.picture)) {
    isAnimated_ = true;
}

std::shared_ptr<MotionStreak> MotionStreak::create(const Look& look, Vec2 at) {
    auto streak = std::make_shared<MotionStreak>(look);
    streak->position = at;
    return streak;
}

void MotionStreak::animate(float seconds) {
    for (Point& point : points_) point.age += seconds;
    while (!points_.empty() && points_.front().age >= look_.fadeSeconds) points_.pop_front();

    // The strict comparison keeps neighbours apart as long as `shortestSegment` is not negative.
    // `draw` needs that, since normalizing a zero vector gives NaN.
    if (points_.empty() ||
        glm::distance(points_.back().position, position) > look_.shortestSegment) {
        points_.push_back({position, 0});
    }
}

void MotionStreak::draw(const Transform& toTarget) {
    // The picture lies once along the whole ribbon; `side` is 0 on its left edge, 1 on its right.
    const auto edge = [&](std::size_t i, float side) {
        // Point 0 has no predecessor, so it borrows the direction of the first segment.
        const std::size_t segment = std::max<std::size_t>(i, 1);
        const Vec2 along =
            glm::normalize(points_[segment].position - points_[segment - 1].position);
        // Heading along +x with a width of 10, side 0 gives (0, 5) and side 1 gives (0, -5).
        const Vec2 offset = Vec2{along.y, -along.x} * look_.width * (side - 0.5f);
        const Color color = look_.color;
        const float alpha = 255 * (1 - points_[i].age / look_.fadeSeconds);
        // The points are in the parent's space while `toTarget` starts from the node's own, hence
        // the subtraction of `position`.
        return Vertex{transformed(toTarget, points_[i].position + offset - position),
                      {side, static_cast<float>(i) / static_cast<float>(points_.size() - 1)},
                      premultiplied(Rgba{color.red, color.green, color.blue, alpha} / 255.0f)};
    };
    for (std::size_t i = 1; i < points_.size(); ++i) {
        renderer().draw(texture_, {edge(i - 1, 0), edge(i - 1, 1), edge(i, 1), edge(i, 0)});
    }
}

}  // namespace zv

// A ribbon that trails behind its own position and fades.
#pragma once

#include <deque>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace zv {

class MotionStreak : public Node {
public:
    struct Look {
        float fadeSeconds;
        float shortestSegment;
        float width;
        Color color;
        const char* picture;
    };

    explicit MotionStreak(const Look& look);

    static std::shared_ptr<MotionStreak> create(const Look& look, Vec2 at);

private:
    struct Point {
        Vec2 position;  // In the parent's space.
        float age;
    };

    void animate(float seconds) override;
    void draw(const Transform& toTarget) override;

    Look look_;
    std::shared_ptr<Texture> texture_;
    std::deque<Point> points_;  // The oldest first.
};

}  // namespace zv

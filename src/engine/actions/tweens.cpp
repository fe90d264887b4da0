/*
 * Makes the tweens that move, scale, turn, fade and blink a node, and the curves that shape them.
 * Each tween gets a plan that runs when it starts, reads the node as it is then, and returns the
 * setter for the updates. The easing functions put a curve on a tween and hand the same tween
 * back. Setters refer to the node itself, so it must still exist whenever they run.
 */
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

template <class T>
Tween::Setter slide(T& property, T to) {
    return [&property, from = property, to](float t) { property = glm::mix(from, to, t); };
}

Tween::Setter arc(Node& node, Vec2 to, float height) {
    return [&node, from = node.position, to, height](float t) {
        // The added height is 0 at both ends and exactly `height` at t = 0.5, as 4 * 0.5 * 0.5 =
        // 1.
        node.position = glm::mix(from, to, t) + Vec2{0, 4 * height * t * (1 - t)};
    };
}

TweenPtr tween(float seconds, Tween::Plan plan) {
    return std::make_unique<Tween>(seconds, std::move(plan));
}

TweenPtr curved(TweenPtr tween, Tween::Curve curve) {
    // A tween has one curve: a second easing replaces the first and does not combine with it.
    tween->setCurve(std::move(curve));
    return tween;
}

float windUp(float t) {
    constexpr float kOvershoot = 1.70158f;  // Draws back by a tenth of the way.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A ball that is dropped, and comes back half as fast from each of three bounces.
float bounce(float t) {
    constexpr float kFall = 1 / 2.75f;
    float sinceTop = t / kFall;
    float halfFlight = 1;
    // Times are in units of the first fall: 1 + 1 + 0.5 + 0.25 = 2.75 in all. Each pass moves the
    // origin to the top of the next bounce. For t = 0.5, 1.375 becomes -0.125 with a half flight
    // of 0.5, which gives about 0.766.
    while (sinceTop > halfFlight && halfFlight > 0.2f) {
        sinceTop -= 1.5f * halfFlight;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + sinceTop * sinceTop;
}

}  // namespace

TweenPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) { return slide(node.position, position); });
}

TweenPtr moveBy(float seconds, Vec2 offset) {
    // The goal is worked out at each start, so a repeated `moveBy` goes on from where the last
    // round ended.
    return tween(seconds, [=](Node& node) { return slide(node.position, node.position + offset); });
}

TweenPtr jumpTo(float seconds, Vec2 position, float height) {
    return tween(seconds, [=](Node& node) { return arc(node, position, height); });
}

TweenPtr jumpBy(float seconds, Vec2 offset, float height) {
    return tween(seconds, [=](Node& node) { return arc(node, node.position + offset, height); });
}

TweenPtr scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, [=](Node& node) { return slide(node.scale, scale); });
}

TweenPtr scaleTo(float seconds, float scale) { return scaleTo(seconds, Vec2{scale}); }

TweenPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // A node at 725 degrees that turns to 90 starts from 5. The sign is kept: -450 becomes
        // -90.
        node.rotation = std::fmod(node.rotation, 360.0f);
        return slide(node.rotation, degrees);
    });
}

TweenPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        node.rotation = std::fmod(node.rotation, 360.0f);
        return slide(node.rotation, node.rotation + degrees);
    });
}

TweenPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) {
        return [&node, from = node.opacity, opacity](double t) {
            // `t` is a double because float arithmetic would round 254.999999 up to 255 before the
            // end.
            node.opacity = static_cast<int>(from + (opacity - from) * t);
        };
    });
}

TweenPtr blink(float seconds) {
    return tween(seconds, [](Node& node) { return [&node](float t) { node.visible = t > 0.5f; }; });
}

TweenPtr easeIn(TweenPtr tween, float rate) {
    return curved(std::move(tween), [rate](float t) { return std::pow(t, rate); });
}

TweenPtr easeOut(TweenPtr tween, float rate) { return easeIn(std::move(tween), 1 / rate); }

TweenPtr easeInOut(TweenPtr tween, float rate) {
    return curved(std::move(tween), [rate](float t) {
        return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

TweenPtr backIn(TweenPtr tween) { return curved(std::move(tween), windUp); }

TweenPtr backOut(TweenPtr tween) {
    return curved(std::move(tween), [](float t) { return 1 - windUp(1 - t); });
}

TweenPtr bounceOut(TweenPtr tween) { return curved(std::move(tween), bounce); }

TweenPtr elasticOut(TweenPtr tween, float period) {
    return curved(std::move(tween), [period](float t) {
        // The swing halves with every tenth of `t`. At 1 up to 1/1024 of it would remain, but
        // `Tween` does not ask the curve for 1.
        return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / period);
    });
}

}  // namespace zv

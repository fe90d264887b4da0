// The words that animations are written in:
//
//     toy->run(sequence(delay(0.5f), backOut(moveTo(1.0f, shelf)), call([this] { cheer(); })));
//
// Times are in seconds, angles in degrees clockwise.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace zv {

TweenPtr moveTo(float seconds, Vec2 position);
TweenPtr moveBy(float seconds, Vec2 offset);
/// One arc of this height.
TweenPtr jumpTo(float seconds, Vec2 position, float height);
TweenPtr jumpBy(float seconds, Vec2 offset, float height);
TweenPtr scaleTo(float seconds, Vec2 scale);
TweenPtr scaleTo(float seconds, float scale);
/// Whole turns that the node has already made are not turned back.
TweenPtr rotateTo(float seconds, float degrees);
TweenPtr rotateBy(float seconds, float degrees);
/// Rounds down: 254 fading to 255 reads 254 until the end.
TweenPtr fadeTo(float seconds, int opacity);
/// Hidden for the first half, shown for the second.
TweenPtr blink(float seconds);

TweenPtr easeIn(TweenPtr tween, float rate);
TweenPtr easeOut(TweenPtr tween, float rate);
TweenPtr easeInOut(TweenPtr tween, float rate);
TweenPtr backIn(TweenPtr tween);
TweenPtr backOut(TweenPtr tween);
TweenPtr bounceOut(TweenPtr tween);
TweenPtr elasticOut(TweenPtr tween, float period = 0.3f);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequenceOf(std::vector<ActionPtr> steps);
ActionPtr togetherOf(std::vector<ActionPtr> parts);
/// A round that takes no time is played once a frame.
ActionPtr repeat(std::uint64_t rounds, ActionPtr round);

template <class... Actions>
std::vector<ActionPtr> actionList(Actions... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

/// One after the other. Time left over from a step goes to the next within the frame.
template <class... Actions>
ActionPtr sequence(Actions... steps) {
    return sequenceOf(actionList(std::move(steps)...));
}

/// All at once, until the longest has finished.
template <class... Actions>
ActionPtr together(Actions... parts) {
    return togetherOf(actionList(std::move(parts)...));
}

/// One after the other, again and again.
template <class... Actions>
ActionPtr forever(Actions... steps) {
    return repeat(UINT64_MAX, sequence(std::move(steps)...));
}

}  // namespace zv

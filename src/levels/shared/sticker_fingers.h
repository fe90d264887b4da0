// Fingers that move on the sticker a child has taken: the settings panel steps aside, two fingers
// pinch and twist the sticker, and one drags it.
#pragma once

#include <functional>

#include "levels/shared/pinch_and_twist.h"

namespace zv {

/// What the fingers on the taken sticker are doing with it.
enum class FingerMode { None, Drag, PinchAndTwist };

/// What a third finger on the screen does to the pinch and twist of the first two.
enum class ThirdFinger { Ignored, Stops };

/// How far beyond a sticker's box, in canvas units, a second finger still moves it with the first:
/// two fingertips side by side fit on the smallest sticker, or just beside it.
inline constexpr float kPinchReach = 80;

/// Whether a finger at this point of the canvas is on the sticker or within `kPinchReach` of it.
bool isBeside(const Node& sticker, Vec2 onCanvas);

/// `drag` moves the sticker after the finger that leads, with `twoFingers.grip` between them. The
/// grip is taken afresh, where the sticker then is, when the finger that drags is another than
/// before, or when a pinch has just become a drag, so that the sticker never jumps.
void moveTakenSticker(Node& sticker, Touches touches, FingerMode& mode, PinchAndTwist& twoFingers,
                      Node& settingPanel, ThirdFinger third, const std::function<void()>& drag);

}  // namespace zv

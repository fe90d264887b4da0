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

/// `drag` moves the sticker after the first finger, if that finger took it or another that pinched
/// with it has lifted; it keeps `twoFingers.grip` between the finger and the sticker.
void moveTakenSticker(Node& sticker, Touches touches, FingerMode& mode, PinchAndTwist& twoFingers,
                      Node& settingPanel, ThirdFinger third, const std::function<void()>& drag);

}  // namespace zv

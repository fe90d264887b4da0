/*
 * Chooses from the number of fingers whether the taken sticker is pinched or dragged. The mode and
 * the grip belong to the caller and carry over from one touch event to the next.
 */
#include "levels/shared/sticker_fingers.h"

#include "engine/scene/touch_tuning.h"

namespace zv {

bool isBeside(const Node& sticker, Vec2 onCanvas) {
    const Rect box = sticker.boxOnCanvas();
    return Rect{box.origin - Vec2{kPinchReach}, box.size + Vec2{2 * kPinchReach}}.holds(onCanvas);
}

void moveTakenSticker(Node& sticker, Touches touches, FingerMode& mode, PinchAndTwist& twoFingers,
                      Node& settingPanel, ThirdFinger third, const std::function<void()>& drag) {
    settingPanel.visible = false;
    // Three fingers under `Stops` reach neither branch below, so the mode and the grip stay as
    // they were.
    const bool pinches =
        touches.size() == 2 || (touches.size() > 2 && third == ThirdFinger::Ignored);
    if (pinches) {
        mode = FingerMode::PinchAndTwist;
        twoFingers.apply(sticker, touches[0], touches[1]);
    } else if (touches.size() == 1 && mode != FingerMode::None) {
        const Touch& finger = touches[0];
        if (mode == FingerMode::PinchAndTwist || finger.finger != twoFingers.gripFinger) {
            // Measured from the previous point, as the sticker has not followed this move yet:
            // with the sticker at 100 and a finger going from 90 to 95, the grip is 10, and the
            // drag can bring it to 105.
            twoFingers.grip = sticker.position - sticker.parent()->fromCanvas(finger.previous);
            twoFingers.gripFinger = finger.finger;
        }
        mode = FingerMode::Drag;
        drag();
    }
}

}  // namespace zv

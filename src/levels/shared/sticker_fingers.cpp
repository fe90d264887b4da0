#include "levels/shared/sticker_fingers.h"

namespace zv {

void moveTakenSticker(Node& sticker, Touches touches, FingerMode& mode, PinchAndTwist& twoFingers,
                      Node& settingPanel, ThirdFinger third, const std::function<void()>& drag) {
    settingPanel.visible = false;
    const bool pinches =
        touches.size() == 2 || (touches.size() > 2 && third == ThirdFinger::Ignored);
    if (pinches) {
        mode = FingerMode::PinchAndTwist;
        twoFingers.apply(sticker, touches[0], touches[1]);
    } else if (touches.size() == 1 && mode == FingerMode::Drag) {
        drag();
    } else if (touches.size() == 1 && mode == FingerMode::PinchAndTwist) {
        mode = FingerMode::Drag;
        twoFingers.grip = sticker.position - sticker.parent()->fromCanvas(touches[0].previous);
        drag();
    }
}

}  // namespace zv

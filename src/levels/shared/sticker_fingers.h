// Fingers on the stickers that a child sticks on the bag and on the bus: which of them a finger
// takes, when a second finger joins it, and how they move it: the settings panel steps aside, two
// fingers pinch and twist the sticker, and one drags it.
#pragma once

#include <functional>

#include "levels/shared/pinch_and_twist.h"
#include "shell/screen.h"

namespace zv {

/// What the fingers on the taken sticker are doing with it.
enum class FingerMode { None, Drag, PinchAndTwist };

/// What a third finger on the screen does to the pinch and twist of the first two.
enum class ThirdFinger { Ignored, Stops };

/// Whether a finger at this point of the canvas is on the sticker or within `kPinchReach` of it.
bool isBeside(const Node& sticker, Vec2 onCanvas);

/// `drag` moves the sticker after the finger that leads, with `twoFingers.grip` between them. The
/// grip is taken afresh, where the sticker then is, when the finger that drags is another than
/// before, or when a pinch has just become a drag, so that the sticker never jumps.
void moveTakenSticker(Node& sticker, Touches touches, FingerMode& mode, PinchAndTwist& twoFingers,
                      Node& settingPanel, ThirdFinger third, const std::function<void()>& drag);

/// A screen of stickers: `StickerScreen<Screen>`, or on another base of screens. It tells which
/// sticker fingers take, and which fingers move it together.
template <class Base>
class StickerScreen : public Base {
protected:
    using Base::Base;

    /// Newest first, which is the order in which a finger finds them.
    virtual std::vector<Node*> stickersNewestFirst() = 0;
    /// The one that is taken; null for none.
    virtual Node* takenSticker() const = 0;
    /// Whether a finger at this point, in the screen's own space, is there for a control.
    virtual bool isOnControl(Vec2 point) const = 0;
    /// Where a sticker may rest, in its parent's space.
    virtual Rect stickerArea() const = 0;

    /// What a drag takes: the sticker that the finger is seen on. With two fingers, that which
    /// either is seen on, or which both stand beside, where both pinch it.
    Node* stickerTakenBy(Touches touches) {
        std::vector<Node*> stickers = stickersNewestFirst();
        if (touches.size() < 2) return this->seenUnderFinger(stickers);
        return stickerBetween(this->touch_point, this->fromCanvas(touches[1].location));
    }

    /// A finger on a sticker or close beside it moves it with another, unless it is on a control.
    bool pinches(const Node& sticker, Vec2 point) const {
        return isBeside(sticker, transformed(this->toCanvas(), point)) && !isOnControl(point);
    }

    /// One let go outside its area comes back to the nearest place there, where it can be taken
    /// again.
    void keepInSight(Node& sticker) {
        const Rect area = stickerArea();
        const Vec2 nearest = glm::clamp(sticker.position, area.origin, area.far());
        if (nearest != sticker.position) sticker.run(backOut(moveTo(0.4f, nearest)));
    }

private:
    bool joinsCarry(Vec2 point) const override {
        const Node* sticker = takenSticker();
        return sticker && pinches(*sticker, point);
    }

    bool wouldJoinCarry(Vec2 other, Vec2 moving) override {
        return stickerBetween(other, moving) != nullptr;
    }

    Node* stickerBetween(Vec2 first, Vec2 second) {
        std::vector<Node*> stickers = stickersNewestFirst();
        const auto pinchedByBoth = [&](const Node* sticker) {
            return pinches(*sticker, first) && pinches(*sticker, second);
        };
        if (Node* seen = this->seenAt(first, stickers)) return pinchedByBoth(seen) ? seen : nullptr;
        const auto beside = std::ranges::find_if(stickers, pinchedByBoth);
        return beside == stickers.end() ? nullptr : *beside;
    }
};

}  // namespace zv

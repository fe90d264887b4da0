// The touches of the decorating screen. Stickers come before the buttons, and the newest first.

#include "levels/bag_and_colouring/bag_decorating.h"

namespace zv {
namespace {

// Where a dragging finger takes the sticker along. Each axis stops at its own limits, so that the
// sticker slides along the edge of the bag.
constexpr Vec2 kDragLow{370, 20};
constexpr Vec2 kDragHigh{700, 400};
constexpr float kAboveFinger = 100;

/// Where a dragged sticker's middle can be, on the bag. One that two fingers took further comes
/// back to the nearest place there when they let go.
constexpr Rect kOnTheBag{kDragLow + Vec2{0, kAboveFinger}, kDragHigh - kDragLow};

// A finger tends to land below what it aims at.
constexpr Vec2 kCrossReach{100, 100};
constexpr Vec2 kCrossReachOffset{0, -35};

constexpr Vec2 kThrownAway{15000, 1221};

constexpr int kDraggedZ = 50;
constexpr int kDroppedZ = 20;

}  // namespace

bool View3_Bag_Decoration::Sticker::crossReaches(Vec2 point) const {
    const Vec2 crossCentre = transformed(sprite->toParent(), cross->position);
    return cross->visible &&
           Rect::around(crossCentre + kCrossReachOffset, kCrossReach).holds(point);
}

/// A finger on a sticker is there to take it, or to pinch the one held. A cross deletes its sticker
/// as the finger lands, for a sticker may fly on from under it.
void View3_Bag_Decoration::onTouchBegan(Touches touches) {
    playWithToys();
    const bool isForASticker = isOnStickerOrDeleteNearCross();
    if (!isForASticker) deleteUnderCross();
    landedForASticker[touches.front().finger] = isForASticker;
}

void View3_Bag_Decoration::answerTouch() {
    if (!seenUnderFinger(stickers, &Sticker::sprite)) return;
    audio().stopAllEffects();
    playTap();
}

void View3_Bag_Decoration::onDragBegan(Touches touches) {
    if (Node* sticker = stickerTakenBy(touches)) pick(*sticker, touches.front().finger);
}

std::vector<Node*> View3_Bag_Decoration::stickersNewestFirst() {
    std::vector<Node*> sprites;
    for (const Sticker& sticker : stickers) sprites.push_back(sticker.sprite);
    return sprites;
}

/// A finger on the bin, Done, Next or a cross does that control's job, and pinches nothing.
bool View3_Bag_Decoration::isOnControl(Vec2 point) const {
    const auto isOn = [point](const Sprite* control) {
        return control->isShown() && control->opacity != 0 && control->box().holds(point);
    };
    const auto crossReaches = [point](const Sticker& each) { return each.crossReaches(point); };
    return isOn(deleteButton) || isOn(doneButton) || isOn(nextArrow) ||
           std::ranges::any_of(stickers, crossReaches);
}

Rect View3_Bag_Decoration::stickerArea() const { return kOnTheBag; }

void View3_Bag_Decoration::onTouchMoved(Touches touches) {
    // One finger lifts the sticker above it only once its touch is a drag, and a tap leaves it.
    Sprite* sticker = selectedSticker();
    if (!sticker || (touches.size() == 1 && !isDrag())) return;

    moveTakenSticker(*sticker, touches, fingerMode, twoFingers, *sp_bag_deco, ThirdFinger::Stops,
                     [this, sticker] { drag(*sticker); });
}

/// The bin, Done and Next. A tap elsewhere ends delete mode, but not one on a sticker or a cross,
/// nor one that joins the pinch of a sticker that is held, nor a hand that rests.
void View3_Bag_Decoration::onTap(Touches touches) {
    if (landedForASticker[touches.front().finger]) return;
    if (isDeleteMode && !isCarrying()) leaveDeleteMode();
    if (deleteButton->opacity != 0 && isTapped(deleteButton)) enterDeleteMode();
    if (isTapped(doneButton)) pressDone();
    if (nextArrow->visible && isTapped(nextArrow)) pressNext();
}

void View3_Bag_Decoration::onTouchEnded(Touches /*touches*/) {
    sp_bag_deco->visible = true;
    if (Sprite* sticker = selectedSticker()) {
        sticker->setZ(kDroppedZ);
        keepInSight(*sticker);
    }
    selectedTag = 0;

    if (stickerCount == 0) {
        deleteButton->opacity = 0;
        leaveDeleteMode();
    }
}

bool View3_Bag_Decoration::isOnStickerOrDeleteNearCross() {
    for (const auto& [sprite, cross] : stickers) {
        // A finger on a sticker is there to take it, or to pinch the one held.
        if (isTouched(sprite)) return true;
        if (Sticker{sprite, cross}.crossReaches(touch_point)) {
            playTap();
            giveUp(*sprite);
            sprite->position = kThrownAway;
            after(0.25f, &View3_Bag_Decoration::Show_Close_Btn);
            return true;
        }
    }
    return false;
}

/// For the part of a cross that lies beyond `kCrossReach`: its top, or more on a large sticker.
void View3_Bag_Decoration::deleteUnderCross() {
    const auto hit = std::ranges::find_if(stickers, [this](const Sticker& sticker) {
        const Vec2 onSticker = untransformed(sticker.sprite->toParent(), touch_point);
        return sticker.cross->visible && sticker.cross->box().holds(onSticker);
    });
    if (hit == stickers.end()) return;

    giveUp(*hit->sprite);
    hit->sprite->removeFromParent();
    stickers.erase(hit);
}

void View3_Bag_Decoration::pick(Node& sticker, std::int64_t finger) {
    selectedTag = sticker.tag;
    fingerMode = FingerMode::Drag;
    twoFingers.grip = {0, kAboveFinger};
    twoFingers.gripFinger = finger;
    sticker.position.y = touch_point.y;
}

void View3_Bag_Decoration::drag(Sprite& sticker) {
    const auto [x, y] = std::pair{touch_point.x, touch_point.y};
    sticker.setZ(kDraggedZ);
    if (kDragLow.x <= x && x <= kDragHigh.x) sticker.position.x = x + twoFingers.grip.x;
    if (kDragLow.y <= y && y <= kDragHigh.y) sticker.position.y = y + twoFingers.grip.y;
}

/// Neither its flight nor a finger that still holds it may bring a deleted sticker back.
void View3_Bag_Decoration::giveUp(Sprite& sticker) {
    --stickerCount;
    if (sticker.tag == selectedTag) selectedTag = 0;
    if (&sticker != newestSticker) return;

    sticker.stopActions();
    Change_Clipart_Moving_Tag();
    newestSticker = nullptr;
}

Sprite* View3_Bag_Decoration::selectedSticker() const {
    for (const Sticker& sticker : stickers) {
        if (sticker.sprite->tag == selectedTag) return sticker.sprite;
    }
    return nullptr;
}

void View3_Bag_Decoration::enterDeleteMode() {
    playClick();
    deleteButton->stopActions();
    deleteButton->run(squash(0.35f));
    isDeleteMode = true;
    Show_Close_Btn();
}

void View3_Bag_Decoration::leaveDeleteMode() {
    isDeleteMode = false;
    cancel(&View3_Bag_Decoration::Show_Close_Btn);  // Nothing would hide those crosses again.
    Hide_Close_Btn();
}

void View3_Bag_Decoration::Show_Close_Btn() {
    for (const Sticker& sticker : stickers) sticker.cross->visible = true;
}

void View3_Bag_Decoration::Hide_Close_Btn() {
    for (const Sticker& sticker : stickers) sticker.cross->visible = false;
}

}  // namespace zv

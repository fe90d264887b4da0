// Level 2 goes on: stickers fly onto the closed bag, where they can be moved, pinched, twisted and
// deleted. What fingers do to stickers is in sticker_editing.cpp.
#pragma once

#include <map>

#include "engine/nodes/motion_streak.h"
#include "levels/bag_and_colouring/bedroom.h"
#include "levels/shared/sticker_fingers.h"

namespace zv {

class View3_Bag_Decoration final : public ScreenOf<View3_Bag_Decoration, StickerScreen<Bedroom>> {
public:
    View3_Bag_Decoration();

    std::vector<Node*> unsharedControls() override;

private:
    struct Sticker {
        Sprite* sprite;
        Sprite* cross;  // Its child, shown in delete mode.

        /// Whether a finger there is taken for one on the cross.
        bool crossReaches(Vec2 point) const;
    };

    void bringInBag();
    void dropInStickerPanel();
    Sprite* addControl(const char* picture, Vec2 at, int controlTag);

    void Decorate_Action(MenuItem& button);
    void addSticker(int kind, Vec2 at);
    void flyToBag();
    void Motion_Streak();
    void Change_Clipart_Moving_Tag();
    void Enable_All_Btns();
    void Disable_All_Btns();
    static void Empty_Function(MenuItem& /*panel*/) {}

    void pressDone();
    void pressNext();
    void Navigate();

    void onTouchBegan(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTap(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return selectedTag != 0; }

    std::vector<Node*> stickersNewestFirst() override;
    Node* takenSticker() const override { return selectedSticker(); }
    bool isOnControl(Vec2 point) const override;
    Rect stickerArea() const override;

    /// Whether a sticker took the touch for itself.
    bool isOnStickerOrDeleteNearCross();
    void deleteUnderCross();
    void pick(Node& sticker, std::int64_t finger);
    void drag(Sprite& sticker);
    void giveUp(Sprite& sticker);
    Sprite* selectedSticker() const;

    void enterDeleteMode();
    void leaveDeleteMode();
    void Show_Close_Btn();
    void Hide_Close_Btn();

    SettingPanel* sp_bag_deco;
    MenuItem* decorationPanel;
    Layer* stickerStrip;
    std::vector<Menu*> stickerMenus;
    Sprite* deleteButton;
    Sprite* doneButton;
    Sprite* nextArrow;

    std::vector<Sticker> stickers;  // The newest first.
    Sprite* newestSticker = nullptr;
    MotionStreak* sparkleTrail = nullptr;
    int nextStickerTag = 2;
    int stickerCount = 0;  // Without the deleted ones.
    bool isStickerFlying = false;

    int selectedTag = 0;  // 0 for none.
    FingerMode fingerMode = FingerMode::None;
    PinchAndTwist twoFingers;
    bool isDeleteMode = false;
    std::map<std::int64_t, bool> landedForASticker;  // By finger, as it last landed.
};

}  // namespace zv

// Level 2 begins: eight things from around the bedroom go into the school bag, and its zip is shut.
#pragma once

#include "levels/bag_and_colouring/bedroom.h"
#include "services/hint_animation.h"

namespace zv {

class View3_Bag_Pack final : public ScreenOf<View3_Bag_Pack, Bedroom> {
public:
    View3_Bag_Pack();

private:
    enum class Stage { Packing, Packed, Closed };

    struct Thing {
        Sprite* object_outside;
        Sprite* object_inside;  // How it looks in the bag; hidden until it is there.
        Vec2 object_home;
        int slot_tag;  // The tag that its place is waiting for, and 0 once that is filled.

        bool isPacked() const { return slot_tag == 0; }
    };

    void addThings();
    void Start_Sound();

    void onTouchBegan(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTap(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return is_dragging; }

    Thing* thingUnderFinger();
    void pickUp(int index);
    void pack(Thing& thing);
    void sendHome(Thing& thing);
    void letGo();

    void askForZip();
    void closeBag();
    void pressNext();
    void Navigate();

    static void Wrong_Appreciation_Round();

    SettingPanel* sp_bag_pack;
    HintAnimation* hint;
    Sprite* bagBack;
    Sprite* closedBag;
    Sprite* next_button;
    Sprite* hand;
    std::vector<Thing> things;
    Stage pack_stage = Stage::Packing;
    bool is_dragging = false;
    int held_index = 0;
    int held_tag = 0;
};

}  // namespace zv

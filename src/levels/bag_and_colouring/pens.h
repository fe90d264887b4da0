// Level 1: seven pens go onto their places in the palette, and the compass box closes it.
#pragma once

#include "services/hint_animation.h"
#include "services/particle_setup.h"
#include "shell/screen.h"

namespace zv {

// The handlers act on what is held: a pen through selected_pen, or the box through level_stage. A
// pen is looked at first when a finger moves or lifts, and the box cannot be taken before every
// pen is placed.
class View1_Bag final : public ScreenOf<View1_Bag> {
public:
    View1_Bag();

private:
    // Runs forward in this order, except that a box dropped off the palette's middle goes from
    // BoxHeld back to BoxWaiting.
    enum class Stage { Pens, BoxRising, BoxWaiting, BoxHeld, Done };

    struct Pen {
        Sprite* img_pen;
        Sprite* pen_slot;  // Its place: the same picture, invisible.
        Vec2 pen_home;
        // Set once and not cleared; it also counts towards raising the box.
        bool pen_placed = false;
    };

    void addPens();
    void Start_Sound();
    void Show_Hand_Animation();

    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return selected_pen || level_stage == Stage::BoxHeld; }

    Pen* penUnderFinger();
    void takePen(Pen& pen);
    void dropPen(Pen& pen);
    void placePen(Pen& pen);
    void sendHome(Pen& pen, ActionPtr first);
    void Reset_ZOrder();
    void Reset_SelectedPen() { selected_pen = nullptr; }

    void raiseBox();
    void Show_Hint_on_Compass();
    void takeBox();
    void dropBox();
    void closePalette();

    static void Right_Appreciation_Sound();
    static void Wrong_Appreciation_Round();

    ParticleSetup* particles;
    HintAnimation* pen_hint;
    HintAnimation* compass_hint;
    SettingPanel* sp_view1;
    Sprite* palette;
    Sprite* compass_box;
    Sprite* pointing_hand;
    std::vector<Pen> pens;
    // Points into pens, so that list must not grow or be reordered while a pen is held.
    Pen* selected_pen = nullptr;  // The one being held.
    Stage level_stage = Stage::Pens;
};

}  // namespace zv

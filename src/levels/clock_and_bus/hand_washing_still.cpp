/*
 * Lays out a fixed picture of the girl at the basin, in which only the soap is given an action.
 */
#include "levels/clock_and_bus/hand_washing_still.h"

namespace zv {

View6_Hand_Wash::View6_Hand_Wash() : ScreenOf("ZNDV_Hand_Wash") {
    addSprite("View6_Hand_Wash_BG_IPAD.png", kCentre);
    addSprite("View6_Character_Leg.png", {503, 357});
    addSprite("View6_HW_wash_basin.png", {512, 180});
    addSprite("View6_HW_Tap_L.png", {400, 57});
    addSprite("View6_HW_Tap_Base.png", {523, 66});
    addSprite("View6_HW_Tap_R.png", {634, 57});
    addSprite("View6_HW_Soap.png", {217, 60})->run(forever(scaleTo(0.5f, 0.85f)));
    addSprite("View6_HW_Towel.png", {805, 100});
    // The anchors place the left hand by its top right corner and the right hand by its top left,
    // so these positions are not centres as elsewhere here.
    addSprite("View6_Character_Hand_Left.png", {495, 427})->anchor = {1, 1};
    addSprite("View6_Character_Hand_Right.png", {535, 415})->anchor = {0, 1};
    addSprite("View6_Character_Shoulder_Left.png", {408, 419});
    addSprite("View6_Character_Shoulder_Right.png", {624, 412});
    addSprite("View6_Character_Head.png", {514, 568});

    after(1, &Screen::Set_Touch_On);
    after(1, &Screen::Set_KeyPad_On);
}

}  // namespace zv

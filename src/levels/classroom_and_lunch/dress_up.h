// Level 7: the girl is dressed from a wardrobe of hairstyles, goggles, dresses and shoes.
#pragma once

#include <bitset>

#include "engine/skeleton/skeleton.h"
#include "services/particle_setup.h"
#include "shell/screen.h"

namespace zv {

// Holds the state of a dressing screen with buttons for the categories and thumbnails for the
// items. `category` and `chosen_item` form the current choice, and `slotsOf` maps such a pair to a
// list of names. Goggles also keep a state of their own for each item.
class View5_DressUp final : public ScreenOf<View5_DressUp> {
public:
    View5_DressUp();

private:
    enum Category { Hair, Goggles, Dress, Shoes };
    enum class GogglesState { Ready, PutOn };

    // Must match the number of enumerators in `Category`: Shoes has the value 3, so four bits in
    // `category_used` cover 0 to 3.
    static constexpr int kCategories = 4;
    // Valid item numbers are 0 to 9, since `goggles_state` has one entry for each.
    static constexpr int kItems = 10;  // In each category.

    void addGirl();
    void addWardrobe();
    MenuItem* addButton(const std::string& picture, Vec2 at, MenuItem::Callback onPress);

    void Main_Btn_Action(MenuItem& item);
    void Dressup_Close_Action();
    void Empty_Function() {}
    void raiseWardrobe(float wait);
    void Change_Dressup_Btn_Texture();
    void Enable_Main_Btns();
    void Disable_Main_Btns();
    void Enable_Dressup_Btns();
    void Disable_Dressup_Btns();

    void Dressup_Btn_Action(MenuItem& item);
    void toggleGoggles();
    void sendItem();
    void Change_Girls_Wardrobe();
    static std::vector<std::string> slotsOf(Category kind, int item);
    void takeOff(Category kind);
    void wear(Category kind, int item);
    void Random_Animation();

    void onTap(Touches touches) override;
    void pressDone();
    void pressNext();
    void Navigate();

    static void Right_Appreciation_Sound();

    SettingPanel* sp_dressup;
    ParticleSetup* particles;
    Skeleton* girl;
    Layer* panel_layer;  // The wardrobe, with all its buttons.
    std::vector<MenuItem*> category_buttons;
    std::vector<MenuItem*> thumbnails;
    MenuItem* close_button;
    Sprite* done_button;
    Sprite* next_button;
    // Null at the start, unlike the pointers above, which have no initial value and must be
    // assigned before they are read.
    Sprite* flying_item = nullptr;
    Sprite* flying_shoe_left = nullptr;
    Sprite* flying_shoe_right = nullptr;

    Category category = Hair;
    int chosen_item = 0;
    // The braces zero the array, so each pair begins as Ready, the first enumerator.
    std::array<GogglesState, kItems> goggles_state{};
    std::bitset<kCategories> category_used;
};

}  // namespace zv

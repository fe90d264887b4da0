// The end of level 5: the clean bus gets new wheels, and as many stickers as the child likes.
#pragma once

#include "levels/shared/sticker_fingers.h"
#include "shell/screen.h"

namespace zv {

// The decorating screen, built on the shared sticker screen. It answers that base's questions
// about which stickers exist, which one is held, where controls are and what area stickers belong
// to, and keeps the panel, dustbin and progress itself. Stickers are referred to by tag rather
// than by pointer, and looked up in the bus layer when needed.
class Bus_Decoration final : public ScreenOf<Bus_Decoration, StickerScreen<Screen>> {
public:
    Bus_Decoration();

private:
    /// What the side panel shows.
    enum class Page { Categories, Wheels, Stickers1, Stickers2 };

    // Sticker tags run without gaps from here to just below `next_sticker_tag`, and loops over the
    // stickers depend on that.
    static constexpr int kFirstStickerTag = 5000;
    using Thumbs = std::array<Sprite*, 10>;

    void setTouchON() { Set_Touch_On(); }
    void setKeyPadON() { Set_KeyPad_On(); }

    void addBus();
    void addSidePanel();
    Thumbs addThumbs(std::string_view set);

    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTap(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    // Turns false as soon as a sticker is thrown away, even with the finger still down.
    bool isCarrying() const override { return selected_sticker_tag != 0; }
    void backKeyPressed() override;

    std::vector<Node*> stickersNewestFirst() override;
    Node* takenSticker() const override;
    bool isOnControl(Vec2 point) const override;
    Rect stickerArea() const override { return bus->box(); }

    void chooseCategory();
    bool takesPress(const Sprite* button) const;
    void turnTo(Page page);
    const Thumbs& openThumbs() const;
    void HideAll_Thumb();
    void Show_Thumb();

    void chooseThumb();
    void fitWheels(int number);
    void addSticker(int number);

    void dragSticker(Node& sticker);
    void throwAway(Node& sticker);
    void Dustbin_Come();
    void Dustbin_Out();

    // Asks for one choice from each of the three sets. The flags are never cleared, so discarding
    // stickers does not take Done back.
    bool isDecorated() const { return wheels_used && stickers1_used && stickers2_used; }
    void PhaseComplete();
    void offerDone();
    void pressDone();
    void pressNext();
    void Navigate();

    void Start_Sound();
    static void Tap_Sound();
    void Sparkle_Sound(Vec2 at);
    static void Appriciation();
    void Show_RoundIndication(Vec2 at, float wait);
    void Hide_RoundIndication();

    SettingPanel* sp_bus_deco;
    Layer* bus_layer;
    Sprite* bus;
    std::array<Sprite*, 2> bus_wheels;
    Sprite* dustbin;
    Sprite* done_button;
    Sprite* next_button;

    Layer* side_panel;
    Page panel_state = Page::Categories;
    std::array<Sprite*, 3> category_buttons;
    Thumbs wheel_thumbs, sticker1_thumbs, sticker2_thumbs;
    Sprite* back_button;

    int wheel_chosen = 0;  // Its thumbnail's number; 0 for the plain wheels.
    int next_sticker_tag = kFirstStickerTag;
    int selected_sticker_tag = 0;  // 0 for none.
    FingerMode edit_mode = FingerMode::None;
    PinchAndTwist twoFingers;

    bool wheels_used = false;
    bool stickers1_used = false;
    bool stickers2_used = false;
    // This and `burst_shown` are separate because a tap sets one and the timer the other, in
    // either order.
    bool isDoneOffered = false;
    bool burst_shown = false;
};

}  // namespace zv

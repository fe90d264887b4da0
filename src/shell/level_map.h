// The level map: a tall landscape that the child drags, with the nine levels along its road.
#pragma once

#include <map>

#include "shell/screen.h"

namespace zv {

class Level_screen final : public ScreenOf<Level_screen> {
public:
    Level_screen();

private:
    void addLandscape();
    void addLevelPictures();
    void scrollToStart();
    Sprite* addButton(const char* picture, Vec2 place);

    void setTouch() { Set_Touch_On(); }
    void startKeyback() { Set_KeyPad_On(); }
    void Show_More_Btn();
    void Navigation();

    void onTouchBegan(Touches touches) override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTap(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    void onOtherTouchEnded(Touches touches) override;
    bool isCarrying() const override { return dragOffset.has_value(); }
    void pressWhatIsTapped();
    void backKeyPressed() override;
    void pressBack();
    void pressLanguage();
    void pickLevel(int level);
    void stopListening();

    Layer* scrollLayer;
    std::array<Sprite*, 9> levelPictures{};
    Sprite* backButton = nullptr;
    Sprite* languageButton = nullptr;
    Node* lvl_lang = nullptr;         // The pop-up, while `isMultiLanguagePopupOpen`.
    std::optional<float> dragOffset;  // While a finger scrolls the map.
    float scrolled = 0;               // By fingers, in all: the glide at the start is not counted.
    std::map<std::int64_t, float> scrolledWhenLanded;  // Of each finger that is down.
};

}  // namespace zv

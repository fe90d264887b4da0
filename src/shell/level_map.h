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
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    void onOtherTouchEnded(Touches touches) override;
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
    Node* lvl_lang = nullptr;  // The pop-up, while `isMultiLanguagePopupOpen`.
    Vec2 touchStart;
    std::optional<float> dragOffset;  // None for a finger that came down before touch was on.
    std::map<std::int64_t, float> scrollWhenLanded;  // Of each finger that does not drive it.
};

}  // namespace zv

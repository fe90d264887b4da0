// The title: it opens on the girl waving, and pans up into the sky, where the name and the
// buttons are.
#pragma once

#include "shell/screen.h"

namespace zv {

class MainScreen final : public ScreenOf<MainScreen> {
public:
    MainScreen();

private:
    void Create_MainScreen();
    void addTitle();
    Sprite* addJumpingButton(const char* picture, Vec2 from, Vec2 to);
    Sprite* addSpinningButton(const char* picture, Vec2 at);

    void AddClouds();
    void title_idel();
    void pulseTitleFrom(float seconds);
    void btn_ideal();
    void startVocal();
    void setTouch() { Set_Touch_On(); }
    void startKeyback() { Set_KeyPad_On(); }
    void Show_More_Btn();
    void Showpopup();
    void Navigate();

    void onTouchBegan(Touches touches) override;
    void onTap(Touches touches) override;
    void backKeyPressed() override;
    void wiggleTitle();
    void pressPlay();
    void pressLanguage();
    void pressMusic();
    void pressVoice();

    Layer* scrollLayer;
    std::vector<Sprite*> titlePieces;  // In English the shadow and four pieces; else one or none.
    Sprite* playButton = nullptr;
    Sprite* musicButton = nullptr;
    Sprite* voiceButton = nullptr;
    Sprite* languageButton = nullptr;
    Sprite* climbingPlane = nullptr;
    Sprite* divingPlane = nullptr;
    Node* lang_main = nullptr;  // The pop-up, while `isMultiLanguagePopupOpen`.
};

}  // namespace zv

// Level 6: scattered pieces go into the outline of a picture. Each of the ten has its own screen.
#pragma once

#include "services/particle_setup.h"
#include "shell/screen.h"

namespace zv {

class View4_Shape_Puzzle final : public ScreenOf<View4_Shape_Puzzle> {
public:
    View4_Shape_Puzzle();

private:
    struct Piece {
        Sprite* sprite;
        Vec2 start_point{};
        bool placed = false;
    };

    void Set_Object_Orig_Pos();
    void Set_Object_Dummy_Pos();
    void Start_Sound();

    void onTap(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return selected_piece != nullptr; }
    Piece* pieceUnderFinger();

    void snap(Piece& piece, int matched_target);
    void completePicture();
    void Navigate();

    static void Right_Appreciation_Sound();
    static void Wrong_Appreciation_Round();

    const int picture = Which_Shape;
    SettingPanel* sp_shape;
    ParticleSetup* particles;
    Sprite* background;
    Sprite* outline;
    Sprite* next_button;
    std::vector<Piece> pieces;
    std::vector<Sprite*> targets;     // Invisible twins of the pieces, on their home points.
    Piece* selected_piece = nullptr;  // The one being dragged.
};

}  // namespace zv

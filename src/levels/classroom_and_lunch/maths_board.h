// Level 8: a blackboard shows one question, and the child taps the tile with its answer. Every
// question is a board of its own.
#pragma once

#include "engine/nodes/label.h"
#include "engine/skeleton/skeleton.h"
#include "levels/classroom_and_lunch/maths_questions.h"
#include "shell/screen.h"

namespace zv {

class View7_Math_View final : public ScreenOf<View7_Math_View> {
public:
    /// The board of question `Current_Stage`.
    View7_Math_View();

    void Show_RoundIndication(Vec2 at, float wait);
    void Hide_RoundIndication();

private:
    void buildQuestion(const MathsQuestion& question);
    void writeEquation(const MathsQuestion& question);
    Label* writeOperand(int number, float x, float pictureY);
    Label* write(const std::string& text, const char* font, int fontSize, Vec2 at);
    void addObject(const MathsQuestion& question, const MathsQuestion::Place& place);
    void sortAnimations();
    void dealTiles();

    void setTouchON() { Set_Touch_On(); }
    void setKeyPadON() { Set_KeyPad_On(); }
    void StartSound();
    void Random_Animation();

    void onTouchBegan(Touches touches) override;
    void onTap(Touches touches) override;
    bool isOnAnswerOrArrow() const;
    void backKeyPressed() override;

    void acceptAnswer(Sprite& tile);
    void refuseAnswer(Sprite& tile);
    void skipQuestion();
    void tickle(Skeleton& object);

    void PhaseComplete();
    void Rediect();
    void openNextQuestion();

    void Sparkle_Sound(Vec2 at);
    static void Tap_Sound();
    static void Appriciation();
    static void WrongAppriciation();

    SettingPanel* sp_math;
    Sprite* background;
    Sprite* board;
    Sprite* number_panel;
    Sprite* done_mark;
    Sprite* wrong_mark;
    Sprite* forward_arrow;

    // A count has no equation, and an operand is either a label or a picture.
    Label* first_operand_label = nullptr;
    Label* second_operand_label = nullptr;
    Label* row_operator_label = nullptr;
    Label* equals_label = nullptr;
    Label* question_label = nullptr;
    Label* group_operator_label = nullptr;
    std::vector<Sprite*> number_pictures;

    std::vector<Skeleton*> object_slots;
    std::vector<std::string> other_animations;
    std::vector<std::string> tap_animations;
    std::vector<std::string> tap_sounds;  // Each belongs to the tap animation in its place.

    int answer = 0;
    std::array<int, 2> wrong_numbers{};
    std::array<Sprite*, 3> number_tiles{};  // The first carries the answer.
    std::array<int, 3> tile_slots{};        // Where each stands: 1 to 3, from the top.
};

}  // namespace zv

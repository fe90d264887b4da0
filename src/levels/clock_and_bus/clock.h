// Level 4: a clock is built from its hands and digits, read three times, and built once more from
// shuffled digits.
#pragma once

#include "services/hint_animation.h"
#include "services/particle_setup.h"
#include "shell/screen.h"

namespace zv {

class View2_Clock final : public ScreenOf<View2_Clock> {
public:
    View2_Clock();

private:
    enum class Phase { Building, Reading, Shuffled };

    /// The centre cap or a hand.
    struct Part {
        Sprite* sprite;
        Vec2 home;
        int homeZ;
        Vec2 pivot;
        int placedZ;
        bool placed = false;
    };

    struct Digit {
        Sprite* sprite;
        int number;
        Vec2 slot;
        Vec2 home;            // Where it waits in this round.
        bool wanted = false;  // It is on offer, and not yet on the face.
    };

    float restingWidth() const override;

    void addParts();
    void addDigits();
    void Start_Sound();
    void Clock_hand_Effect();

    void onTap(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return heldPart || heldDigit; }

    Part* partUnderFinger();
    Digit* digitUnderFinger();
    void takePart(Part& part);
    void dragPart(Part& part);
    void dropPart(Part& part);
    void startSecondHand();

    void Generate_Clock_Nos();
    void takeDigit(Digit& digit);
    void dropDigit(Digit& digit);
    void placeDigit(Digit& digit);
    void advanceBuilding(const Digit& placed);
    void sendHome(Digit& digit);
    bool isWithinReach(const Digit& digit) const;
    Digit& digit(int number) { return digits[number - 1]; }

    void offerNextArrow(Vec2 firstScale);
    void pressNextArrow();
    void Next_Phase();
    void startReadingRound();
    void startShuffledRound();

    static void Scale_Effect(Node& node);
    static void refuseDrop();
    static void Right_Appreciation_Sound();
    static void Wrong_Appreciation_Round();

    ParticleSetup* particle_layer;
    HintAnimation* hint_layer;
    SettingPanel* sp_clock;
    Sprite* background;
    Sprite* clock_face;
    Sprite* drop_face;  // The middle of the face, invisible: a part let go there is refused aloud.
    Sprite* centre_cap;
    Sprite* hour_hand;
    Sprite* minute_hand;
    Sprite* second_hand;
    Sprite* next_arrow;
    std::vector<Part> parts;  // In the order in which a touch tries them.
    std::vector<Digit> digits;

    Phase is_Clock_Phase = Phase::Building;
    Part* heldPart = nullptr;
    Digit* heldDigit = nullptr;
    int parts_placed = 0;
    int current_digit = 0;  // The last one offered while building.
    int round_number = 0;   // 1 to 3 are the readings, 4 is the shuffled round.
    bool isArrowWaiting = false;
};

}  // namespace zv

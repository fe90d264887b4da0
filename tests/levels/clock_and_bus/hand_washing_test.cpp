#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kTowel = "View6_HW_Towel.png";
constexpr const char* kDrop = "View6_Hand_Wash_water_drop.png";
constexpr Vec2 kSoapHome{221, 63};
constexpr Vec2 kTowelHome{794, 101};
constexpr Vec2 kLeftTap{401, 55};
constexpr Vec2 kRightTap{627, 55};

struct HandWashing : Test {
    Game game{"Hand_wash_view"};

    void soapTheHands() {
        while (game.timesHeard("PERFECT .mp3") == 0) game.takeTurn();
    }

    bool isRinsed() const { return game.sprite(kTowel).opacity == 255; }

    /// So briskly that the towel is back on every drop before that has shrunk away.
    void rubBrisklyUntilDry(int finger = 0) {
        for (int round = 0; round < 10; ++round) {
            for (const Sprite* drop : game.sprites(kDrop)) {
                if (game.timesHeard("LOVELY .mp3") == 0) game.move(drop->position, finger);
            }
        }
    }
};

TEST_F(HandWashing, PlaysFromTheSoapToTheNextScreen) {
    const double start = game.now();
    game.finishScreen();

    EXPECT_EQ(game.screenName(), "Bus_Decoration");
    EXPECT_LT(game.now() - start, 40);
    for (const char* clip : {"WASH THE DIRTY HANDS PROPERLY .mp3", "PERFECT .mp3", "Tap_On.mp3",
                             "LOVELY .mp3", "YIPPIE YOUR HANDS ARE CLEAN NOW.mp3"}) {
        EXPECT_EQ(game.timesHeard(clip), 1) << clip;
    }
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST_F(HandWashing, TheTapsAndTheTowelWaitTheirTurn) {
    game.wait(1.1);
    for (const Vec2& thing : {kLeftTap, kRightTap, kTowelHome}) game.drag(thing, {450, 200}, 1);

    EXPECT_THAT(game.noted("sound"), ElementsAre("WASH THE DIRTY HANDS PROPERLY .mp3"));
}

TEST_F(HandWashing, ABubbleTakesTwentyRubsAndOneClip) {
    game.wait(1.1);
    const Sprite& bubble = *game.sprites("View6_HW_Bubble.png").front();
    const Vec2 finger = bubble.position - Vec2{0, 50};
    game.down(kSoapHome);
    for (int rub = 1; rub < 20; ++rub) game.move(finger + Vec2{rub, 0});
    EXPECT_EQ(bubble.opacity, 190);
    EXPECT_FALSE(game.sees("Setting_setting.png"));

    game.move(finger);
    game.up();
    EXPECT_EQ(bubble.opacity, 255);
    EXPECT_EQ(game.timesHeard("soap rub.mp3"), 1);
    EXPECT_TRUE(game.sees("Setting_setting.png"));
}

TEST_F(HandWashing, SoapCaughtOnItsWayInEndsUpInItsDish) {
    const Sprite& soap = *game.sprites("View6_Hand_Wash_moving_soap.png").front();
    game.waitUntil([&] { return soap.position.x > 0; }, "the soap");
    game.drag(soap.position, {300, 300}, 0.1);
    game.wait(1);

    EXPECT_TRUE(Player::sees(soap));
    EXPECT_EQ(soap.position, kSoapHome);
}

// A small child taps the faucet again and again. The first tap lets the water run for as long as
// a rinse takes, as a finger held there does, and then the faucet closes by itself.
TEST_F(HandWashing, ATapOnTheFaucetRunsTheWaterForAWholeRinse) {
    soapTheHands();
    game.tap(kLeftTap);
    for (int taps = 1; taps < 10; ++taps) {
        game.wait(0.05);
        EXPECT_THAT(game.loopsPlaying(), ElementsAre("View6_HW_shower.mp3"));
        EXPECT_FALSE(isRinsed());
        game.tap(kLeftTap);
    }
    game.waitUntil([this] { return isRinsed(); }, "the rinse", 0.4);
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
    EXPECT_EQ(game.timesHeard("Tap_On.mp3"), 1);
    EXPECT_EQ(game.timesHeard("Tap_Off.mp3"), 1);

    game.tap(kRightTap);
    game.wait(2.1);
    EXPECT_EQ(game.timesHeard("Tap_On.mp3"), 1);
    EXPECT_FALSE(game.sees("hand_left_dirty_mask.png"));
    EXPECT_FALSE(game.sees("View6_HW_Bubble.png"));
    EXPECT_TRUE(game.sees(kDrop));
}

TEST_F(HandWashing, OneTowelPassOverEveryDropDriesTheHandsWhenTheLastHasShrunk) {
    soapTheHands();
    game.down(kLeftTap);
    game.waitUntil([this] { return isRinsed(); }, "the rinse");
    game.up();
    game.wait(2);

    game.down(kTowelHome);
    for (const Sprite* drop : game.sprites(kDrop)) game.move(drop->position);
    game.up();
    EXPECT_EQ(game.timesHeard("LOVELY .mp3"), 0);
    game.wait(0.6);
    EXPECT_EQ(game.timesHeard("LOVELY .mp3"), 1);
    game.waitForScreen("Bus_Decoration");
}

// One hand holds the left faucet, and the other taps the right. The left rinses the hands first;
// the right, which no finger holds, closes then, and the left runs while its hand is there.
TEST_F(HandWashing, EachHandsFaucetRunsOnItsOwn) {
    soapTheHands();
    game.down(kLeftTap);
    game.down(kRightTap, 1);
    game.up(1);
    EXPECT_EQ(game.timesHeard("Tap_On.mp3"), 2);
    for (int frame = 4; frame < 49; ++frame) game.step();
    EXPECT_FALSE(isRinsed());
    game.step();
    EXPECT_TRUE(isRinsed());
    EXPECT_EQ(game.timesHeard("Tap_Off.mp3"), 1);
    EXPECT_THAT(game.loopsPlaying(), ElementsAre("View6_HW_shower.mp3"));
    game.up();
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST_F(HandWashing, BriskRubbingDriesTheHandsEvenWithBothTapsLeftOn) {
    soapTheHands();
    game.down(kRightTap);
    game.wait(0.4);
    game.down(kLeftTap, 1);
    game.cancel(0);
    game.cancel(1);
    game.waitUntil([this] { return isRinsed(); }, "the rinse");

    game.down(kTowelHome);
    rubBrisklyUntilDry();
    EXPECT_EQ(game.timesHeard("LOVELY .mp3"), 1);
    EXPECT_EQ(game.sprite(kTowel).position, kTowelHome);

    game.wait(1.1);
    EXPECT_FALSE(game.sees(kDrop));
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST(HandWashingStill, OnlyTheBackKeyAnswers) {
    Game game{"View6_Hand_Wash"};
    game.drag(game.where("View6_HW_Soap.png"), {450, 200}, 0.3);

    EXPECT_EQ(game.sprite("View6_HW_Soap.png").scale, Vec2{0.85f});
    EXPECT_THAT(game.noted("sound"), IsEmpty());
    EXPECT_EQ(game.panel(), nullptr);
    game.back();
    game.waitForScreen("Level_screen");
}

// The hand on the tap stays there when the hands are rinsed. The towel goes with the finger that
// takes it, and another finger on the running tap does not turn it off.
TEST_F(HandWashing, AHandLeftOnTheTapNeitherKeepsTheTowelNorLosesTheTapToAnother) {
    soapTheHands();
    game.down(kLeftTap);
    game.wait(0.3);
    game.down(kLeftTap + Vec2{4, 5}, 1);
    game.wait(0.1);
    game.up(1);
    EXPECT_EQ(game.timesHeard("Tap_Off.mp3"), 0);
    EXPECT_THAT(game.loopsPlaying(), ElementsAre("View6_HW_shower.mp3"));

    game.waitUntil([this] { return isRinsed(); }, "the rinse");
    game.down(kTowelHome, 1);
    rubBrisklyUntilDry(1);
    EXPECT_EQ(game.timesHeard("LOVELY .mp3"), 1);
}

}  // namespace
}  // namespace zv

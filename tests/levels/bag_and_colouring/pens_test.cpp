#include "levels/shared/clips.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr Vec2 kRedHome{111, 581};
constexpr Vec2 kRedPlace{254, 365};
constexpr Vec2 kBoxHome{676, 236};

struct Pens : Test {
    Game game{"View1_Bag"};

    void letThePensLand() { game.wait(1.6); }
};

TEST_F(Pens, PlaysFromTheFirstPenToTheMap) {
    game.finishScreen();
    game.wait(1);

    EXPECT_EQ(game.noted("sound").front(), "ARRANGE THE COLOR PROPERLY IN THE PLACE .mp3");
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 7);
    EXPECT_EQ(game.timesHeard("box close.mp3"), 1);
    EXPECT_EQ(game.timesHeard("YOU DID EVERYTHING VERY WELL.mp3"), 1);
    EXPECT_EQ(game.where("View1_compass_box.png"), Vec2(500, 384));
    game.returnToMap();
}

TEST_F(Pens, AHeldPenShowsItsPlaceAndHidesThePanel) {
    letThePensLand();
    game.down(kRedHome);
    game.slide({150, 700}, 0.3);

    EXPECT_THAT(game.where("Round_indication.png"), IsNear(kRedPlace, 0.01));
    EXPECT_FALSE(game.sees("Hand_Indication.png"));
    EXPECT_FALSE(game.sees("Setting_setting.png"));
    game.up();
    EXPECT_FALSE(game.sees("Round_indication.png"));
    EXPECT_TRUE(game.sees("Setting_setting.png"));
}

TEST_F(Pens, AMisplacedPenGoesHomeAndIsRefusedOnlyOnThePalette) {
    letThePensLand();
    for (const auto& [drop, refusals] :
         {std::pair{Vec2{400, 700}, 0}, std::pair{Vec2{600, 384}, 1}}) {
        game.drag(kRedHome, drop, 0.2);
        game.drag({870, 585}, {768, 364}, 0.2);  // Too soon: touch is off.
        game.wait(1.8);

        EXPECT_EQ(game.sprite("View1_Pen1.png").position, kRedHome);
        EXPECT_EQ(game.timesHeard("wrong put.mp3"), refusals);
        EXPECT_THAT(game.noted("sound"), Contains(AnyOfArray(kPlacingRefusals)).Times(refusals));
    }
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 0);
}

// A tap on its tip or its middle leaves a pen where it rests and switches nothing off: the drag
// that follows at once takes it to its place.
TEST_F(Pens, ATapLeavesAPenWhereItRestsAndTheDragRightAfterPlacesIt) {
    letThePensLand();
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        const Sprite& pen = game.sprite(fmt::format("View1_Pen{}.png", number));
        const Vec2 home = pen.position;
        const Vec2 tip = pointOf(pen, [&](Vec2 at) { return showsAt(pen, at); });
        for (const Vec2& at : {tip, game.where(pen)}) {
            game.tap(at);
            EXPECT_EQ(pen.position, home);
        }
        EXPECT_EQ(game.timesHeard("put sound.mp3"), number - 1);

        game.down(tip);
        game.slide(tip + Vec2{0, 40}, 0.2);  // Until its place is shown.
        game.slide(game.where("Round_indication.png"), 0.2);
        game.up();
        EXPECT_EQ(game.timesHeard("put sound.mp3"), number);
    }
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
}

// A thumb that holds the device rests on the red pen at the screen's edge. It holds nothing, and
// the other hand places a pen.
TEST_F(Pens, AThumbOnAPenAtTheEdgeHoldsNothingAndTheOtherHandPlacesAPen) {
    constexpr Vec2 kThumb{100, 560};
    letThePensLand();
    const Sprite& red = game.sprite("View1_Pen1.png");
    ASSERT_TRUE(red.boxOnCanvas().holds(kThumb));
    game.down(kThumb, 1);
    game.wait(0.5);
    game.drag(game.where("View1_Pen3.png"), {424, 365}, 0.3);
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    EXPECT_EQ(red.position, kRedHome);

    game.up(1);
    EXPECT_EQ(red.position, kRedHome);
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
}

TEST_F(Pens, APenCaughtInFlightStaysHeldWhileAnotherFliesHome) {
    game.drag(kRedHome, {400, 700}, 0.1);
    game.waitForTouch();  // The next pen to land switches it on again.
    game.wait(0.2);
    game.down(game.where("View1_Pen3.png"));
    game.move({424, 365});
    game.wait(1.5);
    game.up();

    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    EXPECT_EQ(game.sprite("View1_Pen3.png").position, Vec2(424, 365));
}

TEST_F(Pens, TheBoxMustCoverTheMiddleOfThePalette) {
    while (game.timesHeard("put sound.mp3") < 7) game.takeTurn();
    game.wait(2.5);
    game.drag(kBoxHome, {512, 250}, 0.2);
    game.wait(1);

    EXPECT_EQ(game.sprite("View1_compass_box.png").position, kBoxHome);
    EXPECT_FALSE(game.isInvitedBack());
}

}  // namespace
}  // namespace zv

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

TEST_F(Pens, NothingIsSolvedByATapWhereItRests) {
    letThePensLand();
    for (int number = 1; number <= 7; ++number) {
        game.tap(fmt::format("View1_Pen{}.png", number));
        game.waitForTouch();
    }
    EXPECT_THAT(game.noted("sound"), Not(Contains(AnyOf("put sound.mp3", "wrong put.mp3"))));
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

#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kCatThumb = "Decoration_View_Sticker_1_1.png";
constexpr const char* kCat = "Decoration_View_Use_Sticker_1_1.png";
constexpr const char* kDustbin = "Decoration_View_recycle-2.png";

struct BusDecoration : Test {
    Game game{"Bus_Decoration"};

    void openCategory(const char* button) {
        game.wait(0.3);
        game.tap(button);
        game.wait(3);
    }

    /// A cat in the middle of the bus, with the finger still on it.
    Sprite& holdACat() {
        openCategory("Decoration_View_Panel_sticker_1.png");
        game.tap(kCatThumb);
        game.down(game.where(kCat));
        game.slide({600, 300}, 0.4);
        return game.sprite(kCat);
    }
};

TEST_F(BusDecoration, DoneComesWithTheThirdCategoryAndNextWithDone) {
    while (!game.sees("Decoration_View_Use_Sticker_2_5.png") && game.now() < 60) {
        ASSERT_FALSE(game.sees("Done_Btn.png"));
        game.takeTurn();
    }
    EXPECT_TRUE(game.sees("Done_Btn.png"));
    game.tap({950, 270});
    game.wait(3);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 1);
    EXPECT_FALSE(game.sees("setting_next.png"));

    game.tap("Done_Btn.png");
    game.wait(1.5);
    EXPECT_TRUE(game.isInvitedBack());
    EXPECT_FALSE(game.sees("Done_Btn.png"));

    game.tap("setting_next.png");
    game.back();
    game.waitForScreen("View4_Shape_Puzzle");
}

TEST_F(BusDecoration, AWheelReplacesTheLastAndComesOffWhenChosenAgain) {
    openCategory("Decoration_View_Panel_wheel.png");
    for (const auto& [number, onTheBus] : {std::pair{1, "Decoration_View_Use_Wheel_1.png"},
                                           std::pair{10, "Decoration_View_Use_Wheel_10.png"},
                                           std::pair{10, "Decoration_View_bus_wheel.png"}}) {
        const std::string thumbnail = fmt::format("Decoration_View_Wheel_1_{}.png", number);
        game.tap(thumbnail);
        game.tap(thumbnail);  // Too soon: it is still bouncing.
        game.wait(0.9);
        EXPECT_THAT(game.sprites(onTheBus), SizeIs(2)) << onTheBus;
    }
}

TEST_F(BusDecoration, StickersAddedByTwoFingersAtOnceCanBothBeThrownAway) {
    constexpr const char* kDog = "Decoration_View_Use_Sticker_1_2.png";
    openCategory("Decoration_View_Panel_sticker_1.png");
    game.down(game.where(kCatThumb));
    game.down(game.where("Decoration_View_Sticker_1_2.png"), 1);
    game.up();
    game.up(1);

    for (const char* sticker : {kDog, kCat}) {
        game.drag(game.where(sticker), {800, 130}, 0.5);
        game.wait(1.5);
        EXPECT_FALSE(game.sees(sticker)) << sticker;
        EXPECT_FALSE(game.sees(kDustbin));
        EXPECT_TRUE(game.sees("Setting_setting.png"));
    }
    EXPECT_EQ(game.timesHeard("put in dust bin.mp3"), 2);
}

TEST_F(BusDecoration, TheStickerOnTopIsTakenWhereItShowsAndTheNewestWhereNoneDoes) {
    openCategory("Decoration_View_Panel_sticker_1.png");
    game.tap(kCatThumb);
    game.drag(game.where(kCat), {480, 300}, 0.3);
    game.tap("Decoration_View_Sticker_1_2.png");
    const Sprite& older = game.sprite(kCat);
    const Sprite& newest = game.sprite("Decoration_View_Use_Sticker_1_2.png");
    game.drag(game.where(newest), {600, 300}, 0.3);
    game.drag(older.position, {560, 300}, 0.3);  // Over the newest's left half.
    expectTheStickerSeenIsTaken(game, older, newest, 0);
}

TEST_F(BusDecoration, EachStickerTurnsFromItsOwnAngle) {
    const Sprite& cat = holdACat();
    game.down({540, 300}, 1);
    game.move({640, 300});
    game.slide({600, 340}, 0.2);  // A quarter turn.
    game.up(1);
    game.up();
    const float catTurned = cat.rotation;
    ASSERT_NEAR(std::remainder(catTurned, 360), -90, 0.1);

    game.tap("Decoration_View_Sticker_1_2.png");
    const Sprite& dog = game.sprite("Decoration_View_Use_Sticker_1_2.png");
    game.drag(game.where(dog), {400, 300}, 0.3);
    game.down({430, 300}, 0);
    game.down({330, 300}, 1);
    game.move({430, 312}, 0);
    EXPECT_NEAR(dog.rotation, -21.80, 0.01);  // atan(12 / 30), as the finger sweeps.
    EXPECT_EQ(cat.rotation, catTurned);
}

TEST_F(BusDecoration, ADraggedStickerKeepsOffThePanelAndOnlyTheFingerFindsTheDustbin) {
    const Sprite& cat = holdACat();
    EXPECT_EQ(game.where(kDustbin), Vec2(800, 80));
    EXPECT_FALSE(game.sees("Setting_setting.png"));

    game.move({200, 400});
    EXPECT_EQ(cat.position, Vec2(600, 400));
    game.move({500, 40});
    EXPECT_EQ(cat.position, Vec2(500, 400));
    game.move({800, 160});
    game.up();
    game.wait(1);
    EXPECT_EQ(game.where(cat), Vec2(800, 160));
    EXPECT_FALSE(game.sees(kDustbin));
}

TEST_F(BusDecoration, TwoFingersGrowAndTurnAStickerWhereItIs) {
    const Sprite& cat = holdACat();
    game.move({600, 300});
    game.down({560, 300}, 1);
    game.slide({540, 300}, 0.2, 1);
    EXPECT_NEAR(cat.scale.x, 1.5, 0.01);
    game.slide({300, 300}, 0.2, 1);
    EXPECT_EQ(cat.scale, Vec2(2));

    game.move({640, 300});
    const float before = cat.rotation;
    game.slide({600, 340}, 0.2);
    EXPECT_NEAR(cat.rotation - before, -90, 0.1);
    EXPECT_EQ(cat.position, Vec2(600, 300));

    // The first finger carries it on from where it is, 40 below the finger, as it was left.
    const Vec2 scale = cat.scale;
    game.up(1);
    game.slide({700, 400}, 0.2);
    EXPECT_EQ(cat.position, Vec2(700, 360));
    EXPECT_EQ(cat.scale, scale);
    EXPECT_NEAR(cat.rotation - before, -90, 0.1);
    game.up();
    game.wait(0.5);
    EXPECT_EQ(cat.position, Vec2(700, 360));
}

// A touch that wobbles less than ten units is a tap, which leaves the sticker where it is. Only a
// drag brings the sticker's middle to the finger.
TEST_F(BusDecoration, ATapLeavesAStickerAndADragBringsItsMiddleToTheFinger) {
    const Sprite& cat = holdACat();
    game.up();
    const Vec2 offCentre = cat.position + Vec2{50, 0};
    ASSERT_TRUE(cat.boxOnCanvas().holds(offCentre));
    game.down(offCentre);
    game.move(offCentre + Vec2{3, 0});
    game.up();
    EXPECT_EQ(cat.position, Vec2(600, 300));

    game.down(offCentre);
    game.move(offCentre + Vec2{12, 0});
    EXPECT_EQ(cat.position, offCentre + Vec2(12, 0));
    game.up();
}

// A thumb on a thumbnail rests. A sticker that another finger takes goes with that finger, which
// drags it and does not pinch it against the thumb.
TEST_F(BusDecoration, AThumbOnTheTrayLeavesTheStickerToTheFingerThatTakesIt) {
    openCategory("Decoration_View_Panel_sticker_1.png");
    game.tap(kCatThumb);
    const Sprite& cat = game.sprite(kCat);
    game.down(game.where(kCatThumb), 1);  // Still bouncing, it adds no other cat.
    game.wait(0.5);
    game.drag(game.where(cat), {600, 300}, 0.3);
    EXPECT_THAT(game.sprites(kCat), SizeIs(1));
    EXPECT_EQ(cat.position, Vec2(600, 300));
    EXPECT_EQ(cat.scale, Vec2(1, 1));
}

// While the cat is held, a finger that lands on the dog takes nothing: it pinches the cat.
TEST_F(BusDecoration, AFingerThatLandsOnAnotherStickerInMidCarryPinchesTheOneHeld) {
    constexpr const char* kDog = "Decoration_View_Use_Sticker_1_2.png";
    openCategory("Decoration_View_Panel_sticker_1.png");
    game.tap("Decoration_View_Sticker_1_2.png");
    const Sprite& dog = game.sprite(kDog);
    game.drag(game.where(dog), {420, 250}, 0.3);
    const auto pose = [&dog] { return std::tuple{dog.position, dog.scale, dog.rotation}; };
    const auto before = pose();

    const Sprite& cat = holdACat();
    game.down({420, 250}, 1);
    game.slide({740, 420}, 0.2);
    EXPECT_EQ(pose(), before);
    EXPECT_GT(cat.scale.x, 1);
}

}  // namespace
}  // namespace zv

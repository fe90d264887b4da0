#include "levels/shared/clips.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr Vec2 kDelete{695, 685};
constexpr Vec2 kDone{840, 80};
constexpr Vec2 kBareWall{350, 720};

// From the middle of a sticker to its cross, and to the cross's top, which is tested separately.
constexpr Vec2 kOnCross{-60, 0};
constexpr Vec2 kOnTopOfCross{-60, 22};

std::string button(int kind) { return fmt::format("View3_Decorate_Btn_{}.png", kind); }
std::string sticker(int kind) { return fmt::format("View3_Decorate_Object_{}.png", kind); }

struct BagDecorating : Test {
    Game game{"View3_Bag_Decoration"};

    void letTheStripLand() { game.wait(2); }

    Sprite& stick(int kind, Vec2 at) {
        game.tap(button(kind));
        game.wait(1.6);
        game.drag(game.where(sticker(kind)), at - Vec2{0, 100}, 0.1);
        return game.sprite(sticker(kind));
    }
};

TEST(Level2, PlaysFromTheMapIntoColouring) {
    Game game{"Level_screen"};
    game.pickLevel(2);
    game.finishScreen();
    ASSERT_EQ(game.screenName(), "View3_Bag_Decoration");
    game.finishScreen();

    EXPECT_EQ(game.screenName(), "Drawing_view");
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 8);
    EXPECT_EQ(game.timesHeard("sparkle for sticker.mp3"), 3);
    EXPECT_THAT(game.noted("screen"), IsSupersetOf({"ZNDV_Bag_Pack", "ZNDV_Bag_Decoration"}));
    EXPECT_THAT(game.noted("host"), Contains("multitouchon"));
}

TEST_F(BagDecorating, EachButtonSendsItsStickerToTheBagOneAtATime) {
    game.wait(1.2);
    game.tap(button(1));  // The strip has not come to rest.
    game.wait(0.8);
    EXPECT_FALSE(game.sees("View3_delete_button.png"));

    for (int kind = 1; kind <= 10; ++kind) {
        game.tap(button(kind));
        game.wait(1.3);
        game.tap(button(kind));
        game.wait(0.2);
        ASSERT_THAT(game.sprites(sticker(kind)), SizeIs(1));
        EXPECT_TRUE(Rect::between({400, 150}, {750, 400}).holds(game.where(sticker(kind))));
    }
    EXPECT_THAT(game.noted("sound"), Contains(AnyOfArray(kPlacingPraise)).Times(10));
    EXPECT_TRUE(game.sees("View3_delete_button.png"));

    game.back();
    game.waitForScreen("Level_screen");
}

TEST_F(BagDecorating, AStickerIsDraggedByItsFingerAndNotPinchedByAHandThatRests) {
    letTheStripLand();
    const Sprite& star = stick(1, {500, 300});
    game.down({600, 720}, 1);
    game.wait(0.1);  // Landing a moment before, away from the star.
    game.down({510, 320});
    game.slide({600, 200}, 0.2);
    EXPECT_EQ(star.position, Vec2(600, 300));
    EXPECT_EQ(star.scale, Vec2(1, 1));

    game.up(1);
    game.slide({450, 250}, 0.2);
    EXPECT_EQ(star.position, Vec2(450, 350));
}

TEST_F(BagDecorating, TheNewestStickerIsDraggedAndStaysOnTheBag) {
    letTheStripLand();
    const Sprite& older = stick(1, {500, 300});
    const Sprite& newer = stick(2, {500, 300});

    game.down({510, 320});
    EXPECT_EQ(newer.position, Vec2(500, 300)) << "a finger that has not moved takes nothing";
    for (const auto& [finger, expected] : {std::pair{Vec2{600, 200}, Vec2{600, 300}},
                                           {{800, 100}, {600, 200}},
                                           {{400, 450}, {400, 200}},
                                           {{300, 10}, {400, 200}}}) {
        game.move(finger);
        EXPECT_EQ(newer.position, expected);
    }
    EXPECT_FALSE(game.sees("Setting_setting.png"));
    game.up();
    EXPECT_TRUE(game.sees("Setting_setting.png"));
    EXPECT_EQ(older.position, Vec2(500, 300));
}

TEST_F(BagDecorating, TheStickerOnTopIsTakenWhereItShowsAndTheNewestWhereNoneDoes) {
    letTheStripLand();
    const Sprite& older = stick(1, {420, 300});
    const Sprite& newest = stick(2, {580, 300});
    game.drag(older.position, {540, 200}, 0.2);  // Over the newest's left half.
    expectTheStickerSeenIsTaken(game, older, newest, 100);
}

// The size goes with the distance between the two fingers, within its limits, the angle with the
// line between them, and the middle with the point between them, from where they were when they
// took the sticker.
TEST_F(BagDecorating, TwoFingersPinchAndTwist) {
    letTheStripLand();
    const Sprite& star = stick(1, {500, 300});
    game.down({530, 300}, 0);
    game.down({440, 300}, 1);
    game.move({430, 300}, 1);  // Ten units: a drag, and the two take the star.
    EXPECT_EQ(star.scale.x, 1);
    EXPECT_EQ(star.position, Vec2(500, 300));
    for (const auto& [secondX, scale] : {std::pair{380, 1.5f}, {280, 2}, {500, 1}}) {
        game.move({secondX, 300}, 1);
        EXPECT_NEAR(star.scale.x, scale, 0.001);
        EXPECT_EQ(star.position, Vec2(500 + static_cast<float>(secondX - 430) / 2, 300));
    }
    game.move({500, 330}, 0);  // The line from it to the other turns a quarter.
    EXPECT_NEAR(star.rotation, -90, 0.01);
    EXPECT_EQ(star.position, Vec2(520, 315));

    // A third finger on it stops the two. Once the others lift, the first drags the sticker on
    // from where it is.
    game.down(star.position, 2);
    game.move({450, 300}, 0);
    EXPECT_EQ(star.position, Vec2(520, 315));
    game.up(2);
    game.up(1);
    game.move({600, 200}, 0);
    EXPECT_NEAR(star.rotation, -90, 0.01);
    EXPECT_EQ(star.position, Vec2(670, 215));
    game.up(0);
    EXPECT_EQ(star.position, Vec2(670, 215));
}

TEST_F(BagDecorating, EachStickerTurnsFromItsOwnAngle) {
    letTheStripLand();
    const Sprite& star = stick(1, {450, 300});
    const Sprite& heart = stick(2, {650, 300});
    // Each drag takes its sticker where a finger has gone ten units straight out from the other.
    game.down({470, 300}, 0);
    game.down({380, 300}, 1);
    game.move({480, 300}, 0);
    game.circle({380, 300}, 90, 0.3, 0);  // A quarter turn.
    game.up(1);
    game.up(0);
    ASSERT_NEAR(star.rotation, -90, 0.01);

    game.down({670, 300}, 0);
    game.down({580, 300}, 1);
    game.move({680, 300}, 0);
    game.move({680, 312}, 0);
    EXPECT_NEAR(heart.rotation, -6.84, 0.01);  // atan(12 / 100): the line between the fingers.
    EXPECT_NEAR(star.rotation, -90, 0.01);
}

// Two fingers that land together on the star: a straight spread only enlarges it, and two that
// slide together only move it. Let go beside the bag, it comes back to the nearest place on it.
TEST_F(BagDecorating, TwoFingersOnAStickerSpreadOrSlideItWithoutTurningIt) {
    letTheStripLand();
    const Sprite& star = stick(1, {561, 399});
    game.down({546, 399}, 0);
    game.down({576, 399}, 1);
    game.slideBoth({536, 399}, {586, 399}, 0.2);  // Taken, fifty units apart.
    EXPECT_NEAR(star.scale.x, 1, 0.001);
    game.slideBoth({511, 399}, {611, 399}, 0.2);
    EXPECT_NEAR(star.scale.x, 2, 0.001);
    EXPECT_NEAR(star.rotation, 0, 0.01);
    EXPECT_EQ(star.position, Vec2(561, 399));

    game.slideBoth({371, 399}, {471, 399}, 0.3);
    EXPECT_EQ(star.position, Vec2(421, 399));
    EXPECT_NEAR(star.rotation, 0, 0.01);
    EXPECT_NEAR(star.scale.x, 2, 0.001);

    game.slideBoth({171, 399}, {271, 399}, 0.3);
    game.up(0);
    game.up(1);
    game.wait(1);
    EXPECT_EQ(star.position, Vec2(370, 399));
}

// The bin does its job while a sticker is dragged, and the sticker goes on with its finger.
TEST_F(BagDecorating, ThePressOfTheBinInMidDragLeavesTheStickerWithItsFinger) {
    letTheStripLand();
    const Sprite& star = stick(1, {500, 300});
    game.down({500, 300});
    game.slide({520, 300}, 0.2);
    game.down(kDelete, 1);
    game.slide({560, 250}, 0.2);
    EXPECT_EQ(star.position, Vec2(560, 350));
    EXPECT_EQ(star.scale, Vec2(1));
    EXPECT_EQ(star.rotation, 0);
    game.up(1);
    game.up();
    EXPECT_TRUE(game.sees("close_clip.png"));
}

TEST_F(BagDecorating, CrossesDeleteOnlyInDeleteMode) {
    letTheStripLand();
    const Vec2 first = stick(1, {420, 480}).position;
    const Vec2 second = stick(2, {660, 480}).position;
    const Vec2 third = stick(3, {540, 130}).position;
    game.tap(first + kOnCross);
    EXPECT_TRUE(game.sees(sticker(1)));

    game.tap(kDelete);
    game.tap(first + kOnCross);
    game.wait(0.5);
    EXPECT_FALSE(game.sees(sticker(1)));
    EXPECT_TRUE(game.sees("close_clip.png"));

    game.tap(second + kOnTopOfCross);
    EXPECT_FALSE(game.sees(sticker(2)));
    EXPECT_FALSE(game.sees("close_clip.png"));

    game.tap(kDelete);
    game.tap(third + kOnCross);
    EXPECT_FALSE(game.sees("View3_delete_button.png"));
}

TEST_F(BagDecorating, ASecondFingerBesideAHeldStickerLeavesTheCrossesOut) {
    letTheStripLand();
    const Vec2 at = stick(1, {500, 300}).position;
    game.tap(kDelete);
    game.down(at);
    game.move(at + Vec2{0, 12});
    game.down(kBareWall, 1);
    game.up(1);
    game.up();
    EXPECT_TRUE(game.sees("close_clip.png"));

    game.tap(kBareWall);
    EXPECT_FALSE(game.sees("close_clip.png"));
}

TEST_F(BagDecorating, NoCrossOutlivesDeleteMode) {
    letTheStripLand();
    stick(1, {420, 480});
    const Vec2 doomed = stick(2, {660, 480}).position;
    game.tap(kDelete);
    game.tap(doomed + kOnCross);
    game.tap(kDone);
    game.wait(0.5);

    EXPECT_TRUE(game.sees(sticker(1)));
    EXPECT_FALSE(game.sees("close_clip.png"));
}

TEST_F(BagDecorating, AStickerDeletedInFlightStaysGoneAndFreesTheButtons) {
    letTheStripLand();
    for (int kind = 1; const Vec2& aim : {kOnCross, kOnTopOfCross}) {
        game.tap(button(kind));
        ASSERT_TRUE(game.sees(sticker(kind)));
        game.tap(kDelete);
        game.wait(0.4);
        game.tap(game.where(sticker(kind)) + aim);
        game.wait(0.1);
        EXPECT_FALSE(game.sees(sticker(kind++)));
    }
    game.tap(button(3));
    EXPECT_TRUE(game.sees(sticker(3)));
}

TEST_F(BagDecorating, AStickerDeletedUnderAnotherFingerIsNotDraggedBack) {
    letTheStripLand();
    const Vec2 at = stick(1, {500, 300}).position;
    game.tap(kDelete);
    game.down(at, 0);
    game.down(at + kOnCross, 1);
    game.cancel(1);
    game.move({600, 200}, 0);

    EXPECT_FALSE(game.sees(sticker(1)));
}

TEST_F(BagDecorating, WhatDoneSendsAwayStaysAwayEvenWhileItIsFalling) {
    game.tap({950, 270});  // Next is not there yet.
    game.wait(0.3);
    game.tap(kDone);
    game.wait(3);

    for (const std::string& gone : Names{button(1), "View3_Decorate_panel.png", "Done_Btn.png"})
        EXPECT_FALSE(game.sees(gone)) << gone;
    EXPECT_TRUE(game.sees("setting_next.png"));
    EXPECT_TRUE(game.isInvitedBack());
    game.returnToMap();
}

TEST_F(BagDecorating, TheSharePictureShowsStickersWithoutCrossesOrControls) {
    letTheStripLand();
    const Vec2 at = stick(1, {500, 380}).position;
    game.tap(kDelete);
    const Image screen = game.shot();
    const Image shared = game.share();

    const auto isShared = [&](Pixels point) { return shared.at(point) == screen.at(point); };
    EXPECT_TRUE(isShared(at + Vec2{0, 15}));
    for (const Vec2& control : {at + kOnCross, kDelete, kDone, Vec2{93, 626}, Vec2{143, 350}})
        EXPECT_FALSE(isShared(control)) << PrintToString(control);
    EXPECT_TRUE(game.sees("close_clip.png"));
    EXPECT_FALSE(game.sees("setting_next.png"));
}

// A touch that has not travelled ten units is a tap: the sticker is not lifted above the finger,
// nor brought to it, so taps on its top edge, one after another, leave it on the bag.
TEST_F(BagDecorating, ATapLiftsNoStickerAndOnlyADragDoes) {
    letTheStripLand();
    const Sprite& star = stick(1, {540, 390});
    for (int taps = 0; taps < 11; ++taps) game.tap({540, star.boxOnCanvas().far().y - 1});
    EXPECT_EQ(star.position, Vec2(540, 390));

    game.down({540, 390});
    game.move({540, 399});
    EXPECT_EQ(star.position, Vec2(540, 390));
    game.move({540, 400});
    EXPECT_EQ(star.position, Vec2(540, 500));
}

// Two fingers that land within a quarter of a second pinch the sticker that either is on.
TEST_F(BagDecorating, TwoFingersThatLandTogetherPinchWhicheverCameFirst) {
    letTheStripLand();
    const Sprite& star = stick(1, {540, 408});
    constexpr Vec2 kOnStar{540, 408};
    constexpr Vec2 kBeside{600, 330};
    ASSERT_FALSE(star.boxOnCanvas().holds(kBeside));
    for (const auto& [first, second] : {std::pair{kBeside, kOnStar}, std::pair{kOnStar, kBeside}}) {
        const float scale = star.scale.x;
        game.down(first, 0);
        game.wait(0.2);
        game.down(second, 1);
        game.slide(kBeside + Vec2{40, -40}, 0.2, kBeside == first ? 0 : 1);
        EXPECT_GT(star.scale.x, scale);
        game.up(0);
        game.up(1);
    }
}

}  // namespace
}  // namespace zv

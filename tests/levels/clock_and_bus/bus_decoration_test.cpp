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
    game.circle({540, 300}, 90, 0.3, 0);  // A quarter turn.
    game.up(1);
    game.up();
    const float catTurned = cat.rotation;
    ASSERT_NEAR(std::remainder(catTurned, 360), -90, 0.1);

    game.tap("Decoration_View_Sticker_1_2.png");
    const Sprite& dog = game.sprite("Decoration_View_Use_Sticker_1_2.png");
    game.drag(game.where(dog), {400, 300}, 0.3);
    game.down({420, 300}, 0);
    game.down({330, 300}, 1);
    game.move({430, 300}, 0);  // Ten units straight out from the other: the two take the dog.
    game.move({430, 312}, 0);
    EXPECT_NEAR(dog.rotation, -6.84, 0.01);  // atan(12 / 100): the line between the fingers.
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
    game.move({800, 180});
    game.up();
    game.wait(1);
    EXPECT_EQ(game.where(cat), Vec2(800, 180));
    EXPECT_FALSE(game.sees(kDustbin));
}

// Two fingers do to the sticker what they do: a straight spread only enlarges it, a twist only
// turns it, and two that slide together only move it. Its middle goes with the point between them.
TEST_F(BusDecoration, TwoFingersSpreadTwistAndSlideTheStickerAsTheyMove) {
    openCategory("Decoration_View_Panel_sticker_1.png");
    game.tap(kCatThumb);
    game.wait(1);
    game.down({717, 480});
    game.slide({650, 400}, 0.3);
    const Sprite& cat = game.sprite(kCat);
    const Vec2 middle = cat.position;
    const float angle = cat.rotation;
    game.down({690, 400}, 1);

    game.slideBoth({630, 400}, {710, 400}, 0.3);
    EXPECT_EQ(cat.scale, Vec2(2));
    EXPECT_NEAR(cat.rotation, angle, 0.01);
    EXPECT_THAT(cat.position, IsNear(middle, 0.01));

    game.circle({630, 400}, 90, 0.3, 1);
    EXPECT_NEAR(cat.rotation, angle - 90, 0.1);
    EXPECT_THAT(cat.position, IsNear(middle + Vec2(-40, 40), 0.1));
    EXPECT_THAT(cat.scale, IsNear(Vec2(2), 0.001));

    game.slideBoth({490, 400}, {490, 480}, 0.3);
    EXPECT_THAT(cat.position, IsNear(middle + Vec2(-180, 40), 0.1));
    EXPECT_NEAR(cat.rotation, angle - 90, 0.1);
    EXPECT_THAT(cat.scale, IsNear(Vec2(2), 0.001));
}

// Either finger may lift, and the one left carries the sticker on from where it is.
TEST_F(BusDecoration, TheFingerLeftOnAStickerCarriesItOnWhicheverLifted) {
    for (const int lifted : {0, 1}) {
        SCOPED_TRACE(lifted);
        const Sprite& cat = holdACat();
        game.down({640, 300}, 1);
        game.slideBoth({580, 300}, {660, 300}, 0.2);
        const Vec2 before = cat.position;
        const Vec2 scale = cat.scale;

        game.up(lifted);
        const int left = 1 - lifted;
        game.slide(Vec2{left == 0 ? 580 : 660, 300} + Vec2{50, 60}, 0.2, left);
        EXPECT_THAT(cat.position, IsNear(before + Vec2(50, 60), 0.01));
        EXPECT_EQ(cat.scale, scale);
        game.up(left);
        game.wait(1);
    }
}

// A sticker dragged off the bus comes back to the nearest place on it.
TEST_F(BusDecoration, AStickerLetGoOffTheBusComesBackOntoIt) {
    const Sprite& cat = holdACat();
    game.slide({1010, 300}, 0.3);
    game.up();
    game.wait(1);
    EXPECT_TRUE(game.sprite("Decoration_View_bus.png").box().holds(cat.position));
    EXPECT_TRUE(Rect({}, kCanvas).holds(game.where(cat)));
    game.drag(game.where(cat), {600, 300}, 0.3);
    EXPECT_EQ(cat.position, Vec2(600, 300));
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

// While the cat is held, a finger that lands on the dog, away from the cat, or on a thumbnail,
// takes nothing and pinches nothing: the cat goes on with its finger.
TEST_F(BusDecoration, AFingerAwayFromTheHeldStickerLeavesItToItsFinger) {
    constexpr const char* kDog = "Decoration_View_Use_Sticker_1_2.png";
    constexpr const char* kDogThumb = "Decoration_View_Sticker_1_2.png";
    openCategory("Decoration_View_Panel_sticker_1.png");
    game.tap(kDogThumb);
    const Sprite& dog = game.sprite(kDog);
    game.drag(game.where(dog), {420, 250}, 0.3);
    const auto pose = [&dog] { return std::tuple{dog.position, dog.scale, dog.rotation}; };
    const auto before = pose();

    const Sprite& cat = holdACat();
    game.down({420, 250}, 1);
    game.slide({740, 420}, 0.2);
    EXPECT_EQ(pose(), before);
    EXPECT_EQ(cat.position, Vec2(740, 420));
    EXPECT_EQ(cat.scale, Vec2(1));
    game.up(1);

    game.down(game.where(kDogThumb), 1);
    game.wait(0.35);
    game.slide({650, 400}, 0.2);
    game.up(1);
    EXPECT_THAT(game.sprites(kDog), SizeIs(2)) << "the thumbnail did not add a dog";
    EXPECT_EQ(cat.position, Vec2(650, 400));
    EXPECT_EQ(cat.scale, Vec2(1));
    EXPECT_EQ(cat.rotation, 0);
}

// Two fingers that slide on two stickers together carry the first one along, and do not turn it.
TEST_F(BusDecoration, TwoFingersOnTwoStickersSlideTheFirstAlong) {
    constexpr const char* kDog = "Decoration_View_Use_Sticker_1_2.png";
    openCategory("Decoration_View_Panel_sticker_1.png");
    game.tap("Decoration_View_Sticker_1_2.png");
    game.drag(game.where(kDog), {500, 250}, 0.3);
    const Sprite& dog = game.sprite(kDog);
    const Sprite& cat = holdACat();
    game.up();
    const Vec2 dogAt = dog.position;

    const Vec2 catAt = cat.position;
    game.down(catAt);
    game.down(dogAt, 1);
    game.slideBoth(catAt - Vec2{10, 0}, dogAt - Vec2{10, 0}, 0.05);  // The two take the cat.
    EXPECT_EQ(cat.position, catAt);
    game.slideBoth(catAt - Vec2{210, 0}, dogAt - Vec2{210, 0}, 0.3);
    EXPECT_THAT(cat.position, IsNear(catAt - Vec2(200, 0), 0.01));
    EXPECT_NEAR(cat.rotation, 0, 0.01);
}

}  // namespace
}  // namespace zv

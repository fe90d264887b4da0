/*
 * Plays the bag packing screen through simulated touches and judges it by picture positions,
 * visibility, rendered pixels and the log of sounds. The test framework builds a new fixture, and
 * so a new Game, for each test. Some tests let the game take its own turns until the bag is full,
 * and the others guide one or two fingers by hand. Order and timing matter: a tap made before the
 * screen listens is expected to do nothing, so the tests wait for touch first.
 */
#include "levels/shared/clips.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr Vec2 kApple{670, 185};
constexpr Vec2 kZip{515, 228};
constexpr const char* kCloseIt = "YES YOUR BAG IS READY NOW CLOSE IT PROPERLY .mp3";

std::string outside(int number) { return fmt::format("View3_outside_obj_{}.png", number); }
std::string inside(int number) { return fmt::format("View3_inside_obj_{}.png", number); }

struct BagPacking : Test {
    Game game{"View3_Bag_Pack"};

    // Counts things by their sound: eight put sounds mean a full bag. The loop has no time limit
    // of its own and relies on takeTurn to make progress.
    void packEverything() {
        while (game.timesHeard("put sound.mp3") < 8) game.takeTurn();
    }

    /// How many pixels of the frame are this picture's doing.
    int pixelsShown(const std::string& picture) {
        // The same frame is drawn with and without the picture, so one that is hidden or wholly
        // covered counts 0. No wait or turn may come between the two shots, or movement elsewhere
        // would be counted too.
        const Image with = game.shot();
        game.sprite(picture).visible = false;
        const Image without = game.shot();
        // The picture ends up visible, even if it was hidden before the call.
        game.sprite(picture).visible = true;

        int shown = 0;
        for (int y = 0; y < kCanvas.y; ++y) {
            for (int x = 0; x < kCanvas.x; ++x) shown += with.at({x, y}) != without.at({x, y});
        }
        return shown;
    }
};

TEST_F(BagPacking, EverythingPeepsOutOfTheBagUntilItIsZipped) {
    packEverything();
    game.waitForTouch();
    // Nine inside pictures are checked, though eight placements fill the bag. The threshold fails
    // a picture that is switched on but almost covered.
    for (int number = 1; number <= 9; ++number)
        EXPECT_GT(pixelsShown(inside(number)), 2000) << number;
    EXPECT_EQ(game.noted("sound").front(), "IT'S TIME TO PACK THE BAG NOW.mp3");
    EXPECT_EQ(game.timesHeard(kCloseIt), 1);
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);

    game.tap(kZip);
    // Zero holds for a hidden picture and for a covered one, so the test leaves open how the bag
    // is closed.
    for (int number = 1; number <= 9; ++number) EXPECT_EQ(pixelsShown(inside(number)), 0) << number;
    EXPECT_EQ(pixelsShown("View3_bag_front.png"), 0);
}

TEST_F(BagPacking, AThingGoesInWhileItIsStillHeld) {
    game.down(kApple);
    game.slide({420, 230}, 0.5);  // Over the places of others.
    // A held thing sits 90 units higher in y than the finger: 230 gives 320. The ring marks this
    // thing's own place, not those it passes over.
    EXPECT_THAT(game.where(outside(2)), IsNear(Vec2(420, 320), 0.01));
    EXPECT_THAT(game.where("Round_indication.png"), IsNear(Vec2(232, 313), 0.01));
    EXPECT_FALSE(game.sees(inside(2)));
    EXPECT_FALSE(game.sees("Setting_setting.png"));

    // The picture is now at (240, 320), about 11 units from the ring at (232, 313), which is near
    // enough to pack it before the finger lifts.
    game.slide({240, 230}, 0.2);
    EXPECT_TRUE(game.sees(inside(2)));
    EXPECT_FALSE(game.sees(outside(2)));
    EXPECT_FALSE(game.sees("Round_indication.png"));
    EXPECT_TRUE(game.sees("Setting_setting.png"));

    // Lifting the finger afterwards must not count as a second drop.
    game.up();
    EXPECT_THAT(game.noted("sound"), Contains(AnyOfArray(kPlacingPraise)).Times(1));
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
}

TEST_F(BagPacking, ATapLeavesAThingAndADragTakesItAndLettingGoSendsItHome) {
    // On the drawings, which for the pencil and the ruler are not the middles of their boxes.
    constexpr auto kOnThing = std::to_array<Vec2>({{869, 172},
                                                   kApple,
                                                   {808, 90},
                                                   {208, 626},
                                                   {164, 626},
                                                   {133, 626},
                                                   {869, 707},
                                                   {816, 504}});
    game.wait(2);  // Until the instruction is over, to which a refusal gives way.
    // The number goes up in the last check of the body, so number - 1 refusals have been heard
    // before the drag and number after it.
    for (int number = 1; const Vec2& point : kOnThing) {
        SCOPED_TRACE(number);
        const Sprite& thing = game.sprite(outside(number));
        const Vec2 home = thing.position;
        game.down(point);
        game.move(point + Vec2{3, 3});  // A tap, by the game's measure.
        game.up();
        EXPECT_EQ(thing.position, home);
        EXPECT_EQ(game.timesHeard("wrong put.mp3"), number - 1);

        game.down(point);
        // Twelve units take the thing where about 4.2 did not. With the offset of 90 it sits 102
        // from the point.
        game.move(point + Vec2{0, 12});
        EXPECT_EQ(thing.position, point + Vec2(0, 102));
        game.up();
        game.tap(kApple);  // Too soon: touch is off.
        game.waitForTouch();

        EXPECT_EQ(thing.position, home);
        // Things 4 to 6 rest with no action running. The others must have exactly one, so coming
        // home neither loses the pulse nor adds a second.
        EXPECT_EQ(thing.runningActions(), number >= 4 && number <= 6 ? 0 : 1) << "the pulse";
        EXPECT_EQ(game.timesHeard("wrong put.mp3"), number++);
    }
    EXPECT_THAT(game.noted("sound"), Contains(AnyOfArray(kPlacingRefusals)).Times(8));
    EXPECT_FALSE(game.sees("Hand_Indication.png"));
}

TEST_F(BagPacking, TheZipWaitsForTheVoiceAndNextWaitsForTheZip) {
    packEverything();
    game.wait(2.5);
    // This tap comes too early and must not be saved up: the bag is still open once touch is back.
    game.tap(kZip);
    game.waitForTouch();
    game.tap({960, 700});
    game.tap({340, 200});
    EXPECT_FALSE(game.sees("View3_close_bag.png"));
    EXPECT_FALSE(game.sees("setting_next.png"));

    game.tap(kZip);
    EXPECT_TRUE(game.sees("View3_close_bag.png"));
    EXPECT_EQ(game.timesHeard("bag tap Zip close.mp3"), 1);
    // Read at a point on Next while it shows. The share picture must differ there, since it leaves
    // Next out.
    const Pixel onNext = game.shot().at({960, 725});
    EXPECT_NE(game.share().at({960, 725}), onNext) << "Next is in the share picture";

    game.tap({960, 700});
    game.back();  // Too late.
    game.wait(0.9);
    EXPECT_EQ(game.screenName(), "View3_Bag_Decoration");
}

TEST_F(BagPacking, ToysAnswerATapAndTheHorseAlwaysEndsUpright) {
    for (const char* toy : {"balloon_box", "book_bunch", "pencil_box", "teddy", "ball"}) {
        const std::string picture = fmt::format("View3_{}.png", toy);
        game.tap(picture);
        game.wait(0.45);
        EXPECT_LT(game.sprite(picture).scale.x, 0.92f) << toy;
    }
    // The second tap lands 0.3 seconds after the first, in mid-swing. A swing that ended relative
    // to the tilt it began with would leave the horse leaning.
    for (int taps = 0; taps < 2; ++taps) {
        game.tap("View3_horse.png");
        game.wait(0.3);
        EXPECT_GT(game.sprite("View3_horse.png").rotation, 5);
    }
    game.wait(1.5);
    EXPECT_NEAR(game.sprite("View3_horse.png").rotation, 0, 0.01);
    // Seven taps were made, five on the other toys and two on the horse, and this sound comes four
    // times.
    EXPECT_EQ(game.timesHeard("tap button.mp3"), 4);
}

TEST_F(BagPacking, AThingIsTakenWhereItShowsThoughTheBoxOfAnotherHoldsThePoint) {
    constexpr Vec2 kTopOfThePaints{814, 106};
    ASSERT_TRUE(game.sprite(outside(1)).box().holds(kTopOfThePaints));
    const Vec2 book = game.sprite(outside(1)).position;
    // The point is in the box of thing 1 but on the drawing of thing 3, so the choice must go by
    // what is drawn.
    game.down(kTopOfThePaints);
    game.move({600, 400});
    EXPECT_EQ(game.sprite(outside(3)).position, Vec2(600, 490));
    EXPECT_EQ(game.sprite(outside(1)).position, book);
}

// A finger left in the bag after packing, or one on a toy, rests: the next thing goes with the
// finger that takes it, and only that finger packs it.
TEST_F(BagPacking, AFingerLeftInTheBagGivesTheNextThingToTheFingerThatTakesIt) {
    game.down(kApple);
    game.slide({232, 223}, 0.2);
    ASSERT_TRUE(game.sees(inside(2)));

    game.wait(0.5);
    const Vec2 home = game.sprite(outside(1)).position;
    game.down({869, 172}, 1);
    // Finger 1 is measured by its own travel: about 2.2 units are still a tap, and the 18 units
    // below take the thing.
    game.move({871, 173}, 1);
    EXPECT_EQ(game.sprite(outside(1)).position, home);
    game.move({869, 190}, 1);
    EXPECT_EQ(game.sprite(outside(1)).position, Vec2(869, 280));
    game.up(1);
    // Finger 0 still rests at the bag, but thing 1 was let go by finger 1 far from its place.
    EXPECT_FALSE(game.sees(inside(1)));
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
}

TEST_F(BagPacking, AFingerOnAToyGivesTheThingToTheFingerThatTakesIt) {
    game.down({173, 520});  // The teddy.
    game.down(kApple, 1);
    game.move({450, 200}, 1);
    EXPECT_EQ(game.sprite(outside(2)).position, Vec2(450, 290));
    game.move({232, 223}, 1);
    EXPECT_TRUE(game.sees(inside(2)));
    game.up(1);
    // Finger 0 carried nothing, so lifting it must not sound a refusal.
    game.up();
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
}

}  // namespace
}  // namespace zv

/*
 * Plays the clock through its five rounds: one that builds it, three that read an hour, and one
 * with shuffled digits. Tests reach a round by calling goToNextRound, which lets the player finish
 * the current one, or they stop partway with playUntil. They then carry a part or digit with drop
 * and compare where it comes to rest. Placings and refusals are counted by their sound clips from
 * the start of the game, so a test that begins in a later round compares with an earlier count or
 * expects no refusals before its own.
 */
#include "players/clock.h"

#include "shell/host_notices.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kArrow = "setting_next.png";
constexpr Vec2 kEmptySpace{-60, 400};
constexpr Vec2 kMiddleOfFace{500, 384};

struct Clock : Test {
    Game game{"View2_Clock"};

    int placings() const { return game.timesHeard("put sound.mp3"); }
    int refusals() const { return game.timesHeard("wrong put.mp3"); }

    // Asks before the first turn, so it takes none if the condition already holds. After 120 s of
    // game time it throws, which ends the test instead of letting it go on in the wrong round.
    void playUntil(const std::function<bool()>& isSo) {
        for (const double end = game.now() + 120; !isSo(); game.takeTurn()) {
            if (game.now() > end) throw Stuck{"the round cannot be finished"};
        }
    }

    /// Finishes this round and presses the arrow, twice as children do.
    void goToNextRound() {
        playUntil([this] { return game.sees(kArrow); });
        game.waitForTouch();
        game.tap(kArrow);
        game.wait(0.1);
        // The second tap comes 0.1 s after the first and must not skip a round, or
        // goToShuffledRound would miscount.
        game.tap(kArrow);
        game.wait(1);
    }

    void goToShuffledRound() {
        // Four rounds come first: the building and the three readings.
        for (int round = 0; round < 4; ++round) goToNextRound();
    }

    // Lists the digits in rising order, which lets callers compare with ElementsAre(hour, 12).
    std::vector<int> digitsShown() const {
        std::vector<int> shown;
        for (int number = 1; number <= 12; ++number) {
            if (Game::sees(clockDigit(game, number))) shown.push_back(number);
        }
        return shown;
    }

    /// The digit whose place lies in the direction from a hand's pivot to its middle.
    int pointedAtBy(const char* hand) const {
        const Sprite& sprite = game.sprite(hand);
        const Vec2 along = glm::normalize(sprite.box().centre() - sprite.position);
        for (int number = 1; number <= 12; ++number) {
            // A dot product above 0.975 means within about 13 degrees. Digits stand 30 degrees
            // apart round the face, so a hand turning about its middle can match one at most. A
            // hand between two digits matches none and gives 0.
            if (glm::dot(along, glm::normalize(clockSlot(number) - sprite.position)) > 0.975f)
                return number;
        }
        return 0;
    }

    /// Where the thing has come to rest after a drop.
    Vec2 drop(const Node& thing, Vec2 at, double seconds = 0.1) {
        carryOnClock(game, thing, at, seconds);
        // Leaves time for a refused thing to travel home, so that the position returned is its
        // final one.
        game.wait(1.1);
        return thing.position;
    }
};

TEST_F(Clock, PlaysThroughTheThreeReadingsAndTheShuffledRoundToTheMap) {
    for (const int hour : {6, 9, 3}) {
        goToNextRound();
        EXPECT_THAT(digitsShown(), ElementsAre(hour, 12));
        EXPECT_EQ(pointedAtBy("View2_hour_hand.png"), hour);
        EXPECT_EQ(pointedAtBy("View2_minute_hand.png"), 12);
    }
    goToNextRound();
    EXPECT_THAT(digitsShown(), SizeIs(12));
    EXPECT_FALSE(game.isInvitedBack());
    game.finishScreen();

    // Four parts and twelve digits build the clock, three readings take two digits each, and the
    // shuffled round takes twelve, 34 in all. A digit counted twice or left out would change the
    // sum.
    EXPECT_EQ(placings(), 4 + 12 + 3 * 2 + 12);
    EXPECT_EQ(refusals(), 0);
    EXPECT_EQ(game.timesHeard("PLACE ALL THE DIGITS PROPERLY.mp3"), 1);
    EXPECT_EQ(game.timesHeard("HE HE THE CLOCK IS READY .mp3"), 1);
    EXPECT_FALSE(game.sees(kArrow));
    game.returnToMap();
}

TEST_F(Clock, APartThatMissesTheRingGoesHomeAndIsRefusedOnlyOnTheFace) {
    const Sprite& cap = game.sprite("View2_center.png");
    const Vec2 home = cap.position;
    EXPECT_EQ(drop(cap, {1000, 300}), home);
    EXPECT_EQ(refusals(), 0);
    // This point is on the face but some 280 from its middle, so the cap is refused with a sound.
    // The drop before it, beside the face, was silent.
    EXPECT_EQ(drop(cap, {720, 560}), home);
    EXPECT_EQ(refusals(), 1);

    EXPECT_THAT(drop(cap, kMiddleOfFace), IsNear(kMiddleOfFace, 0.01));
    // A cap once placed no longer follows the finger, so it stays in the middle and the count
    // stays at 1.
    EXPECT_THAT(drop(cap, kEmptySpace), IsNear(kMiddleOfFace, 0.01));
    EXPECT_EQ(placings(), 1);
}

// A tap on the digit offered leaves it where it waits, and is not refused where it lies near the
// face.
TEST_F(Clock, DigitsComeOneByOneAndTheHourHandPointsToTheirPlaceAndATapLeavesThem) {
    for (int number = 1; number <= 12; ++number) {
        SCOPED_TRACE(number);
        const Sprite& offered = clockDigit(game, number);
        // The player places the digits before this one and stops as soon as this one is offered,
        // so it is still waiting to be tapped.
        playUntil([&] { return Game::sees(offered); });
        EXPECT_THAT(digitsShown(), SizeIs(number));
        EXPECT_EQ(pointedAtBy("View2_hour_hand.png"), number);

        game.waitForTouch();
        const Vec2 home = offered.position;
        game.tap(game.where(offered));
        EXPECT_EQ(offered.position, home);
        // Looks again after a while, in case the tap started a movement that shows only later.
        game.wait(0.6);
        EXPECT_EQ(offered.position, home);
    }
    EXPECT_EQ(refusals(), 0);
    EXPECT_THAT(game.noted("unsaid"), IsEmpty());
}

TEST_F(Clock, AMisplacedDigitGoesHomeAndCanBeTakenAgain) {
    const Sprite& twelve = clockDigit(game, 12);
    playUntil([&] { return Game::sees(twelve); });
    for (int round = 0; round < 2; ++round) {  // Building, then reading.
        const Vec2 home = twelve.position;
        EXPECT_THAT(drop(twelve, kEmptySpace), IsNear(home, 0.01));
        // The drop into empty space adds no refusal, and the one on the place of 1 adds one. So
        // the count is 0 and then 1 while building, 1 and then 2 while reading.
        EXPECT_EQ(refusals(), round);
        EXPECT_THAT(drop(twelve, clockSlot(1), 0.65), IsNear(home, 0.01));  // In mid-spin.
        EXPECT_EQ(refusals(), round + 1);
        EXPECT_EQ(twelve.rotation, 0);
        // Finishing the round needs the twelve, so this also proves that it can be taken again
        // after two misses.
        goToNextRound();
    }
}

TEST_F(Clock, APlacedDigitCannotBeTakenOrCountedAgain) {
    goToNextRound();
    const Sprite& twelve = clockDigit(game, 12);
    const int before = placings();
    carryOnClock(game, twelve, clockSlot(12));
    game.waitForTouch();
    drop(twelve, clockSlot(12));

    EXPECT_EQ(placings(), before + 1);
    // This round also needs its hour digit, which is not placed yet. If the twelve counted twice,
    // the round would look complete and the arrow would appear.
    EXPECT_FALSE(game.sees(kArrow));
}

TEST_F(Clock, AShuffledDigitStaysUprightWhereItIsLetGoIfItCanBeReachedThere) {
    goToShuffledRound();
    const Sprite& three = clockDigit(game, 3);  // It rests between wobbles.
    const Vec2 home = three.position;
    for (int tries = 0; tries < 10; ++tries) {  // At different moments of its wobble.
        EXPECT_THAT(drop(three, kEmptySpace), IsNear(kEmptySpace, 0.01));
        game.wait(1);
        // The remainder brings the angle between -180 and 180, so a digit at 355 degrees counts as
        // 5 off upright and passes.
        EXPECT_LT(std::abs(std::remainder(three.rotation, 360)), 10);
    }

    const Vec2 behindTheGear = game.screen()->fromCanvas(game.where("Setting_setting.png"));
    // The first two places are out of reach and send the digit back in silence. The third is on
    // the face, and gives the single refusal counted below.
    for (const Vec2& at : {Vec2{1000, 860}, behindTheGear, kMiddleOfFace}) {
        // Home is where the round first laid the digit, not the empty space where it was last
        // left.
        EXPECT_THAT(drop(three, at), IsNear(home, 0.01));
    }
    EXPECT_EQ(refusals(), 1);
}

TEST_F(Clock, AShuffledDigitLetGoOverAnotherIsTakenWhereItShows) {
    goToShuffledRound();
    const Sprite& hidden = clockDigit(game, 1);  // Digits were tried in order of number.
    const Sprite& onTop = clockDigit(game, 2);
    const Vec2 hiddenAt = hidden.position;
    drop(onTop, hiddenAt);
    ASSERT_THAT(onTop.position, IsNear(hiddenAt, 0.01));

    // Well inside the picture on top, which its wobble does not pull from under the finger.
    const auto isDeepIn = [&](Vec2 point) {
        // Tests the point itself and four more, 8 away on each side, so that a small sway still
        // leaves the finger on the picture.
        return std::ranges::all_of(std::array<Vec2, 5>{{{}, {8, 0}, {-8, 0}, {0, 8}, {0, -8}}},
                                   [&](Vec2 step) { return showsAt(onTop, point + step); });
    };
    // A point that belongs to both digits. Taking the first digit found by number would pick the
    // hidden 1, while the child sees the 2.
    const Vec2 at = pointOf(hidden, isDeepIn);
    game.down(at);
    game.move(at + Vec2{0, -60});
    EXPECT_THAT(onTop.position, Not(IsNear(hiddenAt, 1)));
    EXPECT_EQ(hidden.position, hiddenAt);
    game.up();
}

TEST_F(Clock, StaysNarrowWhenTheHostSqueezesIt) {
    AndroidJNI::ScaleMyView("79");
    game.wait(0.6);

    EXPECT_THAT(game.screen()->scale, IsNear(Vec2(0.76, 0.8), 0.001));
    // The background must still span the whole canvas, though the screen is now scaled to 0.76 of
    // its width.
    EXPECT_GE(game.sprite("View2_BG_IPAD.png").boxOnCanvas().size.x, kCanvas.x);
}

// A finger that stays on the minute hand it put on rests there, and the hour hand goes with the
// finger that takes it.
TEST(ClockByTwoHands, AFingerLeftOnAPlacedHandGivesTheNextToTheFingerThatTakesIt) {
    Game game{HeadlessOptions{}};
    game.open("View2_Clock");
    game.wait(6.5);
    game.down({816.8f, 600});
    game.move({600, 350});
    // Here the minute hand is put on, and no release follows: finger 0 stays down to the end of
    // the test.
    game.move({502.9f, 284});
    ASSERT_EQ(game.timesHeard("put sound.mp3"), 1);

    game.wait(0.5);
    game.down({176, 100}, 1);
    game.wait(0.3);
    game.move({190, 200}, 1);
    const Sprite& hour = game.sprite("View2_hour_hand.png");
    // The hand hangs 100 above the finger, measured in its parent's coordinates. Had it stayed
    // with finger 0, it would be nowhere near.
    EXPECT_EQ(hour.position, hour.parent()->fromCanvas({190, 200}) + Vec2(0, 100));
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
}

}  // namespace
}  // namespace zv

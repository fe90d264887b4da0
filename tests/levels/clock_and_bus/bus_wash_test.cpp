/*
 * Washes the bus with its five tools and checks what shows, what sounds and where a tool ends up.
 * Every test gets a fresh game on the washing screen and lets playUpTo take the player's turns
 * until the wanted tool is offered. From there most tests put their own fingers down, finger 0
 * unless another is named. Looping sounds are checked throughout, as a loop has to end with the
 * touch or the screen that started it.
 */
#include "shell/host_notices.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kShower = "BusCleanView_tool1.png";
constexpr const char* kVacuum = "BusCleanView_tool2.png";
constexpr const char* kSoap = "BusCleanView_tool3.png";
constexpr const char* kSpray = "BusCleanView_tool4.png";
constexpr const char* kTowel = "BusCleanView_tool5.png";
constexpr const char* kFoam = "BusCleanView_bubbles.png";
constexpr const char* kDrop = "BusCleanView_water_drop.png";
constexpr const char* kDirt = "BusCleanView_Bus_dirty.png";

constexpr Vec2 kShowerHead{713, 660};

struct BusWash : Test {
    Game game{"View5_Bus_cleaning"};

    /// Until that tool waits to be taken.
    void playUpTo(const char* tool) {
        // The limit is in game time. Running out of it only ends the loop and throws nothing, so a
        // tool that fails to come shows up in the caller's own checks.
        const double end = game.now() + 120;
        while (!game.sees(tool) && game.now() < end) game.takeTurn();
        game.waitForTouch();
        game.wait(1);
    }
};

TEST_F(BusWash, EachToolInTurnLeavesItsMarkWithinHalfAMinute) {
    // A row tells how the bus looks when its tool is offered, which is the work of the tools
    // before it. The towel's row, for one, has neither dirt nor foam but ten drops, as the shower
    // has just been used.
    struct Stage {
        const char* tool;
        bool isDirty, isFoamy;
        int wetDrops;
    };
    for (const auto& [tool, isDirty, isFoamy, wetDrops] :
         {Stage{kSoap, true, false, 0}, Stage{kShower, true, true, 0},
          Stage{kTowel, false, false, 10}, Stage{kVacuum, false, false, 0},
          Stage{kSpray, false, false, 0}}) {
        SCOPED_TRACE(tool);
        const double start = game.now();
        playUpTo(tool);

        // The time includes the extra second that playUpTo waits at its end.
        EXPECT_LT(game.now() - start, 30);
        for (const char* other : {kSoap, kShower, kTowel, kVacuum, kSpray})
            EXPECT_EQ(game.sees(other), other == tool) << other;
        EXPECT_EQ(game.sees(kDirt), isDirty);
        EXPECT_THAT(game.sprites(kFoam), Each(Field(&Node::opacity, isFoamy ? 255 : 0)));
        // With a count of 0 this demands that no drop is visible, so it also checks that the towel
        // has dried them all.
        EXPECT_THAT(game.sprites(kDrop), Contains(Field(&Node::opacity, Gt(0))).Times(wetDrops));
        EXPECT_EQ(game.sees("Hand_Indication.png"), tool == kShower);
        EXPECT_THAT(game.loopsPlaying(), IsEmpty());
    }
    game.finishScreen();
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 5);
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST_F(BusWash, ASecondFingerStartsNoSecondLoopAndTheFirstOnesReleaseSendsTheToolHome) {
    struct Noisy {
        const char* tool;
        const char* loop;
        // The finger goes down at grip, while home is the sprite's own position at rest. The two
        // differ: the shower is held at 713, 660 and rests at 713, 784.
        Vec2 grip, home;
    };
    for (const auto& [tool, loop, grip, home] :
         {Noisy{kShower, "shower.mp3", kShowerHead, {713, 784}},
          Noisy{kVacuum, "vaccume cleaner.mp3", {945, 400}, {945, 188}},
          Noisy{kSpray, "Spray.mp3", {930, 130}, {930, 169}}}) {
        SCOPED_TRACE(tool);
        playUpTo(tool);
        game.down(grip);
        game.move(grip + Vec2{10, 10});
        // The second finger lands where the tool was first taken, while the first finger still
        // holds it 10 further on in both directions.
        game.down(grip, 1);
        EXPECT_THAT(game.loopsPlaying(), ElementsAre(loop));
        EXPECT_FALSE(game.sees("Setting_setting.png"));

        game.up(1);
        EXPECT_THAT(game.loopsPlaying(), ElementsAre(loop));
        EXPECT_FALSE(game.sees("Setting_setting.png"));

        game.up();
        EXPECT_THAT(game.loopsPlaying(), IsEmpty());
        // Nothing waits between the release and this check, so the tool must be home at once and
        // not fly there.
        EXPECT_EQ(game.sprite(tool).position, home);
        EXPECT_TRUE(game.sees("Setting_setting.png"));
    }
}

TEST_F(BusWash, TheShowerWashesWhileStillAndTheDirtOnlyEverFades) {
    playUpTo(kShower);
    game.down(kShowerHead);
    game.move({140, 660});  // Only the foam on the bonnet is in its reach.

    int dirt = 255;
    for (int frame = 0; frame < 60; ++frame) {
        game.step();
        // The exchange stores the new opacity and hands back the last frame's, so before - dirt is
        // the fade in this one frame. A negative value would mean that dirt came back.
        const int before = std::exchange(dirt, game.sprite(kDirt).opacity);
        ASSERT_THAT(before - dirt, AllOf(Ge(0), Le(6)));
    }
    // At up to 6 a frame, 60 frames could take away 360, more than the full 255. That some dirt is
    // left is therefore a check of its own: a shower kept in one place does not clean the whole
    // bus.
    EXPECT_THAT(dirt, AllOf(Gt(0), Lt(255)));

    game.move({300, 200});
    // Only x equals the finger's here. The finger is at height 200, yet the shower belongs at 700.
    EXPECT_EQ(game.sprite(kShower).position, Vec2(300, 700));
    // The finger is still down, so leaving the screen has to end the loop without any release.
    game.back();
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
    game.waitForScreen("Level_screen");
}

TEST_F(BusWash, RubbingSoundsTwiceASecondEvenAfterAQuickChangeOfGrip) {
    playUpTo(kSoap);
    game.drag(game.where(kSoap), {400, 400}, 0.1);
    game.waitForTouch();
    EXPECT_EQ(game.timesHeard("soap rub.mp3"), 1);

    // The second stroke lasts 1.4 s, which at two clips a second holds three, as at 0, 0.5 and
    // 1.0. The short first stroke has already given one.
    game.drag(game.where(kSoap), {740, 200}, 1.4);
    EXPECT_EQ(game.timesHeard("soap rub.mp3"), 1 + 3);
}

TEST_F(BusWash, AToolThatASqueezeBringsIntoReachWaitsItsTurn) {
    playUpTo(kSoap);
    AndroidJNI::ScaleMyView("79");
    game.wait(1);
    // Unless the squeeze really shows the spray, the silence checked below would prove nothing.
    ASSERT_TRUE(game.sees(kSpray));

    game.down(game.where(kSpray));
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST_F(BusWash, AHandWigglingBesideTheSoapHeldStillFoamsNothing) {
    playUpTo(kSoap);
    const Sprite& bubble = *game.sprites(kFoam).front();
    game.down(game.where(kSoap));
    game.slide(game.where(bubble) - Vec2{0, 50}, 0.3);
    game.wait(1);
    // Taken after a second of stillness, so that the foam from the slide itself is already in the
    // number.
    const float foam = bubble.opacity;

    game.down({60, 400}, 1);
    // Finger 1 swings between x 60 and 66 while finger 0 rests with the soap by the bubble. Were
    // any finger's movement counted as rubbing, these 40 moves would raise the opacity.
    for (int wiggle = 0; wiggle < 40; ++wiggle) game.move({60.0f + 6 * (wiggle % 2), 400}, 1);
    EXPECT_EQ(bubble.opacity, foam);
}

}  // namespace
}  // namespace zv

/*
 * Plays the inside of the bus and checks its stages in order: litter, vacuum, air freshener. A
 * test for a later stage first lets the game take its own turns until that stage is reached, then
 * moves the fingers itself. The looping motor sound tells whether the vacuum is held, and the
 * render target's pixels tell where dust is left.
 */
#include "engine/nodes/render_target.h"
#include "shell/host_notices.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kVacuum = "bus_innner_vacuum_cleaner_2.png";
constexpr const char* kAirFreshener = "bus_inner_sent.png";
constexpr Vec2 kVacuumHead{510, 70};

struct BusInterior : Test {
    Game game{"View5_Bus_Innerview"};

    void playUntilTheVacuum() {
        while (game.timesHeard("dust tap.mp3") < 9) game.takeTurn();
        // The ninth tap clears the last litter, and the vacuum needs this time before it can be
        // taken.
        game.wait(2.1);
    }

    void playUntilTheAirFreshener() {
        while (game.noted("unloop").empty()) game.takeTurn();
        game.waitUntil([this] { return game.sees(kAirFreshener); }, "the air freshener");
    }

    // Rings that are hidden remain among the sprites, so only those that can be seen are counted.
    std::ptrdiff_t rings() const {
        return std::ranges::count_if(game.sprites("Round_indication.png"),
                                     [](const Sprite* ring) { return Player::sees(*ring); });
    }

    // Wiped dust is fully transparent, so any alpha above zero counts as dust.
    bool isDusty(Pixels at) const { return game.all<RenderTarget>().front()->read().at(at).a > 0; }
};

TEST_F(BusInterior, PlaysFromTheLitterToTheHandWashing) {
    const double start = game.now();
    game.finishScreen();

    EXPECT_EQ(game.screenName(), "Hand_wash_view");
    EXPECT_LT(game.now() - start, 30);
    EXPECT_EQ(game.noted("sound").front(), "A AW SO MUCH OF GARBAGE LET'S CLEAN IT .mp3");
    EXPECT_EQ(game.timesHeard("dust tap.mp3"), 9);
    EXPECT_EQ(game.timesHeard("WIPE OFF THE BUS .mp3"), 1);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 11);
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
}

TEST_F(BusInterior, LitterGoesOnceWithItsRingAndLocksTouchForASecond) {
    const Vec2 bottle = game.where("bus_inner_dart_8.png");
    game.tap(bottle);
    game.wait(0.8);
    game.tap("bus_inner_dart_1.png");
    game.wait(0.3);
    // By now 1.1 seconds have passed and touch is open again, so the silence shows that the bottle
    // is gone. One ring of nine went with it.
    game.tap(bottle);

    EXPECT_EQ(game.timesHeard("dust tap.mp3"), 1);
    EXPECT_FALSE(game.sees("bus_inner_dart_8.png"));
    EXPECT_EQ(rings(), 8);
}

TEST_F(BusInterior, TheVacuumWipesItsTrackButOnlyFromTheFloor) {
    playUntilTheVacuum();
    game.down(kVacuumHead);
    game.move({510, 411});
    game.move({300, 420});
    // A finger too high for the floor moves the vacuum sideways only, and its height stays at the
    // resting -164. On the floor the vacuum is 250 below the finger, so 300 gives 50 further down.
    EXPECT_EQ(game.sprite(kVacuum).position, Vec2(300, -164));
    EXPECT_TRUE(isDusty({510, 300}));

    game.move({510, 411});
    game.move({510, 300});
    EXPECT_EQ(game.sprite(kVacuum).position, Vec2(510, 50));
    EXPECT_FALSE(isDusty({510, 300}));
    EXPECT_TRUE(isDusty({510, 100}));

    game.up();
    EXPECT_EQ(game.sprite(kVacuum).position, Vec2(510, -164));
}

TEST_F(BusInterior, TheTrackStaysUnderTheVacuumOnASqueezedScreen) {
    playUntilTheVacuum();
    AndroidJNI::ScaleMyView("70");
    game.wait(0.6);
    // The finger's points are converted to the squeezed canvas, while the dust is read in the
    // target's own pixels.
    game.drag(transformed(game.screen()->toCanvas(), kVacuumHead),
              transformed(game.screen()->toCanvas(), Vec2{300, 70}), 0.2);

    EXPECT_FALSE(isDusty({400, 20}));
    EXPECT_TRUE(isDusty({450, 200}));
}

TEST_F(BusInterior, TheMotorRunsOnceAndStopsOnReleaseAndOnTheBackKey) {
    playUntilTheVacuum();
    game.down(kVacuumHead);
    EXPECT_THAT(game.loopsPlaying(), IsEmpty()) << "a finger that has not moved holds nothing";
    // Twelve units are enough to make the touch a drag, which starts the motor.
    game.move(kVacuumHead + Vec2{0, 12});
    game.down(kVacuumHead, 1);
    game.move(kVacuumHead + Vec2{12, 0}, 1);
    EXPECT_THAT(game.loopsPlaying(), ElementsAre("vaccume cleaner.mp3"));
    EXPECT_THAT(game.noted("unloop"), IsEmpty()) << "the second finger restarted the motor";
    game.up(1);
    game.up();
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());

    game.down(kVacuumHead);
    game.move(kVacuumHead + Vec2{0, 12});
    game.back();
    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
    game.waitForScreen("Level_screen");
}

TEST_F(BusInterior, TheAirFreshenerIsNotSkippedWhenTheLastMoveClearsSeveralPoints) {
    playUntilTheVacuum();
    game.down(kVacuumHead);
    game.move({20, 21});
    game.slide({820, 21}, 0.5);  // The twelve points nearest the viewer.
    game.move({600, 140});
    game.move({580, 200});
    EXPECT_THAT(game.loopsPlaying(), Not(IsEmpty()));
    game.move({400, 230});  // The fifteenth, and five more.

    EXPECT_THAT(game.loopsPlaying(), IsEmpty());
    EXPECT_FALSE(isDusty({450, 300}));
    // Neither the finger that is still down nor a new touch may start the motor again.
    game.move({410, 230});
    game.up();
    game.wait(0.6);
    game.down(kVacuumHead);
    EXPECT_THAT(game.loopsPlaying(), IsEmpty()) << "the used vacuum was taken again";

    game.wait(3);
    EXPECT_EQ(game.screenName(), "View5_Bus_Innerview");
    EXPECT_TRUE(game.sees(kAirFreshener));
    EXPECT_FALSE(game.sees(kVacuum));
}

TEST_F(BusInterior, AFloorThatLooksCleanIsDoneHoweverHighTheFingerStayed) {
    playUntilTheVacuum();
    game.down(kVacuumHead);
    for (const float y : {130.0f, 200.0f, 270.0f, 340.0f, 400.0f}) {
        game.move({20, y});
        EXPECT_THAT(game.loopsPlaying(), Not(IsEmpty()));
        game.slide({900, y}, 0.5);
        // Passes stop once this point is clean, and the air freshener must then come without
        // further wiping.
        if (!isDusty({450, 300})) break;
    }
    game.waitUntil([this] { return game.sees(kAirFreshener); }, "the air freshener");
}

TEST_F(BusInterior, TheAirFreshenerGoesHomeUnlessItReachesTheHook) {
    playUntilTheAirFreshener();
    game.wait(0.5);
    game.down(game.where(kAirFreshener));
    // This is just short of the hook, which does take the air freshener from a finger at (500,
    // 734) in the next test.
    game.slide({500, 732}, 0.3);
    EXPECT_EQ(rings(), 1);
    game.up();

    EXPECT_EQ(game.sprite(kAirFreshener).position, Vec2(924, 137));
    EXPECT_EQ(rings(), 0);
}

TEST_F(BusInterior, AnAirFreshenerCaughtOnItsWayInStaysOnTheHook) {
    playUntilTheAirFreshener();
    // After so short a wait the air freshener is still arriving, and that movement must not pull
    // it off the hook later.
    game.wait(0.1);
    game.down(game.where(kAirFreshener));
    game.move({500, 734});
    game.back();  // Too late.
    game.wait(0.9);

    EXPECT_EQ(game.sprite(kAirFreshener).position, Vec2(515, 730));
    game.waitForScreen("Hand_wash_view");
}

TEST_F(BusInterior, TheLitterThatShowsUnderTheFingerIsTheOneTapped) {
    constexpr Vec2 kOnTheBottle{214, 54};
    // Both boxes hold the point, so the boxes alone could not tell which piece was meant.
    ASSERT_TRUE(game.sprite("bus_inner_dart_5.png").box().holds(kOnTheBottle));
    game.tap(kOnTheBottle);
    game.wait(1);
    EXPECT_FALSE(game.sees("bus_inner_dart_8.png"));
    EXPECT_TRUE(game.sees("bus_inner_dart_5.png"));
}

}  // namespace
}  // namespace zv

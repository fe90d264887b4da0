#include "engine/platform/store.h"
#include "support/captured_log.h"
#include "support/stage.h"

namespace zv {
namespace {

using namespace std::chrono_literals;

using Platform = Stage;

TEST_F(Platform, TheStoreSurvivesARestartAndShrugsOffDamage) {
    const CapturedLog log;
    Store first{assetPath("store.json")};
    first.set("chosen", true);
    first.set("index", 54);
    first.flush();

    const Store second{assetPath("store.json")};
    EXPECT_TRUE(second.getBool("chosen"));
    EXPECT_EQ(second.getInt("index"), 54);
    EXPECT_EQ(second.getInt("chosen"), 0);

    write("store.json", R"({"index": 54, )");
    EXPECT_EQ(Store{assetPath("store.json")}.getInt("index"), 0);
    Store{assetPath("no such folder/store.json")}.flush();
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("damaged"), HasSubstr("cannot write")));
}

TEST_F(Platform, EffectsOverlapAndALoopIsNeverTheOneDropped) {
    std::vector<EffectId> effects;
    {
        LoopedEffect loop;
        loop.play("level screen.mp3");
        loop.play("level screen.mp3");
        for (int i = 0; i < 40; ++i) effects.push_back(audio().play("level screen.mp3"));

        EXPECT_TRUE(audio().isPlaying(effects.front() - 1));
        for (int i = 0; i < 40; ++i) EXPECT_EQ(audio().isPlaying(effects[i]), i >= 9) << i;
        EXPECT_THAT(game.loopsPlaying(), SizeIs(1));
    }
    EXPECT_FALSE(audio().isPlaying(effects.front() - 1));
}

TEST(FrameClock, MakesSixtyStepsASecondOnAnyDisplayAndForgetsAPause) {
    for (const int framesPerSecond : {30, 60, 75, 144}) {
        FrameClock clock;
        FrameClock::Time now{1h};
        int steps = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
            steps += clock.stepsDue(now += std::chrono::nanoseconds{1s} / framesPerSecond);
        }
        EXPECT_NEAR(steps, 600, 1);
        EXPECT_EQ(clock.stepsDue(now += 5s), 1);
        clock.restart();
        EXPECT_EQ(clock.stepsDue(now += 70ms), 1);
    }
}

}  // namespace
}  // namespace zv

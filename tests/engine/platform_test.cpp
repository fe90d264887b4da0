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

TEST(FrameClock, AHostClockThatJumpsEitherWayStartsItAfreshAndNeverStopsTheGame) {
    // Nanoseconds, as a Java host gives them; its clock wraps around at the end.
    constexpr auto kEnd = std::numeric_limits<std::int64_t>::max();
    constexpr auto kStart = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHour = 3'600'000'000'000, kFrame = 16'666'667;
    const auto at = [](std::int64_t nanoseconds) {
        return FrameClock::Time{std::chrono::nanoseconds{nanoseconds}};
    };
    const auto later = [](std::int64_t nanoseconds, std::int64_t by) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(nanoseconds) +
                                         static_cast<std::uint64_t>(by));
    };

    struct Jump {
        const char* what;
        std::int64_t from, to;
        int steps;
    };
    constexpr std::array kJumps{
        Jump{"a frame on", kHour, kHour + kFrame, 1},
        Jump{"a slow frame, made up for", kHour, kHour + 5 * kFrame, 5},
        Jump{"a long pause, forgotten", kHour, kHour + 5'000'000'000, 1},
        Jump{"back a step, waited for", kHour, kHour - kFrame, 0},
        Jump{"back an hour", kHour, 0, 1},
        Jump{"to the end", kHour, kEnd, 1},
        Jump{"to the start", kHour, kStart, 1},
        Jump{"from the start to the end", kStart, kEnd, 1},
        Jump{"round from the end to the start", kEnd, kStart, 1},
    };
    for (const auto& [what, from, to, steps] : kJumps) {
        FrameClock clock;
        EXPECT_EQ(clock.stepsDue(at(from)), 1) << what;
        EXPECT_EQ(clock.stepsDue(at(to)), steps) << what;
        int stepsInASecond = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            stepsInASecond += clock.stepsDue(at(later(to, frame * kFrame)));
        }
        EXPECT_NEAR(stepsInASecond, 60, 1) << what;
    }
}

}  // namespace
}  // namespace zv

/*
 * Checks the store kept in a JSON file, overlapping sound effects, and the clock that turns frame
 * times into fixed game steps. The store tests put damaged text, folders, pipes and sockets where
 * the store or its new file belongs, then compare the values read with the messages that a
 * CapturedLog gathers. The clock tests need no stage: they feed made-up times to a fresh
 * FrameClock and add up the steps it returns.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <thread>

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
    // A value of another type reads as 0: the stored true is not turned into 1.
    EXPECT_EQ(second.getInt("chosen"), 0);

    // The text breaks off in mid-object, so all of it is given up: even index, complete as
    // written, reads as 0.
    write("store.json", R"({"index": 54, )");
    EXPECT_EQ(Store{assetPath("store.json")}.getInt("index"), 0);
    // Reading from a missing folder logs nothing. Only the write is reported, under the .new name
    // that it tries to create.
    Store{assetPath("no such folder/store.json")}.flush();
    EXPECT_THAT(log.problems,
                ElementsAre(HasSubstr("damaged"),
                            EndsWith("no such folder/store.json.new: No such file or directory")));
}

/// Runs `read` while something stands by to open the file for writing, so that a store that waited
/// for a writer, as opening a named pipe does, would get one and go on instead of hanging the test.
void besideAWriter(const std::string& path, const std::function<void()>& read) {
    // On a pipe this open blocks until a reader turns up. On a folder or a socket it fails at
    // once, and close(-1) does no more than return an error.
    std::thread writer{[&] { close(open(path.c_str(), O_WRONLY)); }};
    read();
    // This must come before the join, since a store that never opened the pipe leaves the writer
    // blocked. O_NONBLOCK lets the read end open without waiting, and it stays open until the
    // writer is done, however late that thread starts.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);  // Lets the writer through.
    writer.join();
    close(reader);
}

TEST_F(Platform, WhatStandsInTheStoresPlaceIsToldOnceNeverWaitedOnAndReplacedIfItCanBe) {
    namespace fs = std::filesystem;
    const std::string path = assetPath("store.json");
    const std::string nothingStored = ", not a file; starting without stored values";
    // What to put at the path, and the exact messages, in order, that reading and then writing
    // must log.
    struct Case {
        std::function<void()> make;
        std::vector<std::string> problems;
    };
    const Case cases[]{
        {[&] { fs::create_directory(path); },
         {path + " is a folder" + nothingStored, "cannot write " + path + ": Is a directory"}},
        {[&] { fs::create_symlink("/dev/null", path); }, {path + " is a device" + nothingStored}},
        {[&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         {path + " is a named pipe" + nothingStored}},
        {[&] {
             sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
             // copy adds no terminator, so it stops one byte short and leaves a zero from the
             // initialiser at the end.
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             // The socket's file stays on disk after this, and that is what the store meets.
             close(socket);
         },
         {path + " is a socket" + nothingStored}},
    };
    for (const auto& [make, problems] : cases) {
        const CapturedLog log;
        // Clears what the last case left, be it a folder or the file that a flush put there. For
        // the symlink it removes the link, not /dev/null.
        fs::remove_all(path);
        make();
        std::optional<Store> store;
        besideAWriter(path, [&] { store.emplace(path); });
        EXPECT_EQ(store->getInt("index"), 0);

        store->set("index", 54);
        store->flush();
        // Exact equality also proves the "once": neither set nor flush may repeat the message from
        // reading.
        EXPECT_EQ(log.problems, problems);
        // A single message means that the flush succeeded, so the value must be in a real file
        // now. The folder case has a second one, because a file cannot take a folder's place.
        if (problems.size() == 1) {
            EXPECT_EQ(Store{path}.getInt("index"), 54);
        }
    }

    const CapturedLog log;
    EXPECT_EQ(Store{"/dev/null"}.getInt("index"), 0);
    fs::remove_all(path);
    // Opening a pipe for writing with no reader fails with "No such device or address" only if the
    // open does not block; a blocking one would hang here.
    ASSERT_EQ(mkfifo((path + ".new").c_str(), 0600), 0);
    Store{path}.flush();
    EXPECT_THAT(log.problems,
                ElementsAre("/dev/null is a device" + nothingStored,
                            "cannot write " + path + ".new: No such device or address"));
}

TEST_F(Platform, EffectsOverlapAndALoopIsNeverTheOneDropped) {
    std::vector<EffectId> effects;
    {
        LoopedEffect loop;
        loop.play("level screen.mp3");
        loop.play("level screen.mp3");
        for (int i = 0; i < 40; ++i) effects.push_back(audio().play("level screen.mp3"));

        // Ids go up by one, so the id before the first effect is the loop's.
        EXPECT_TRUE(audio().isPlaying(effects.front() - 1));
        // Effects 0 to 8 have been dropped and 31 still play, which makes 32 sounds with the loop.
        // The loop is the oldest of them, yet it is passed over.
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
            // Whole nanoseconds lose a little: at 144 frames a second each is 6,944,444, so ten
            // seconds end 640 short. The tolerance of one step below covers that.
            steps += clock.stepsDue(now += std::chrono::nanoseconds{1s} / framesPerSecond);
        }
        EXPECT_NEAR(steps, 600, 1);
        // Five seconds would be 300 steps; a gap that long counts as a pause and gives one.
        EXPECT_EQ(clock.stepsDue(now += 5s), 1);
        clock.restart();
        // 70 ms is a little over four steps, which would be made up for without the restart.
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
    // Adds as unsigned, where wrapping is defined; signed overflow would be undefined. One past
    // kEnd gives kStart.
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
        // The clock must run at full speed from the new time, not wait for the old one to return.
        // After "back a step" the first frame only regains kHour, so 59 steps are allowed.
        for (int frame = 1; frame <= 60; ++frame) {
            stepsInASecond += clock.stepsDue(at(later(to, frame * kFrame)));
        }
        EXPECT_NEAR(stepsInASecond, 60, 1) << what;
    }
}

}  // namespace
}  // namespace zv

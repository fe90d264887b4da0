// The baked assets as a whole.

#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <ranges>

#include "engine/nodes/particle_system.h"
#include "engine/platform/files.h"
#include "engine/skeleton/skeleton.h"
#include "hosts/window/gl_window.h"
#include "support/captured_log.h"
#include "support/game.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Sample counts are divided by this to give seconds: 48000 samples count as 1.5. It has to agree
// with the rate and channels into which the mixer decodes.
constexpr std::size_t kSamplesPerSecond = 32000;

std::vector<std::filesystem::path> baked(const char* extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::directory_iterator{findAssetFolder()}) {
        if (file.path().extension() == extension) files.push_back(file.path().filename());
    }
    // An empty result fails the test here; otherwise a loop over no files would pass without
    // checking anything.
    EXPECT_THAT(files, Not(IsEmpty()));
    return files;
}

std::vector<Sint16> samplesOf(const std::string& file) {
    // Mix_LoadWAV needs an open audio device and converts the clip to that device's format. The
    // tests make their Game before they come here.
    const Handle<Mix_Chunk, Mix_FreeChunk> clip{Mix_LoadWAV(assetPath(file).c_str())};
    // A clip that cannot be loaded counts as empty: it lasts 0 seconds in the voice table, and its
    // peak of 0 fails the loudness test.
    if (!clip) return {};
    const auto* first = reinterpret_cast<const Sint16*>(clip->abuf);
    // alen counts bytes and a sample takes two, so 64000 bytes are 32000 samples.
    return {first, first + clip->alen / 2};
}

/// Each clip of the voice table, and how many seconds it lasts as the game plays it.
using Voices = std::map<std::string, double>;

Voices voices() {
    Voices seconds;
    std::ifstream table{ZANDORVY_VOICE_TABLE};
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        // Its kind, then its file.
        const std::size_t start = line.find_first_not_of(' ', line.find('|') + 1);
        // In a row such as "line | A B .mp3 | x", start is 7, at the A, and bar is 16. The blanks
        // before the bar are dropped and those within the name stay, which leaves the 8 characters
        // "A B .mp3". Without a second bar the search starts from the end of the row, so the name
        // runs up to there.
        const std::size_t bar = line.find('|', start);
        const std::string file =
            line.substr(start, line.find_last_not_of(' ', bar - 1) + 1 - start);
        seconds[file] = static_cast<double>(samplesOf(file).size()) / kSamplesPerSecond;
    }
    EXPECT_THAT(seconds, Not(IsEmpty()));
    return seconds;
}

struct Line {
    std::string file;
    double start;
    double seconds;

    double end() const { return start + seconds; }
};

/// The spoken lines that have been started, in order, as though none were ever cut.
std::vector<Line> linesSaid(const Game& game, const Voices& voices) {
    std::vector<Line> lines;
    for (const auto& [start, kind, file] : game.events) {
        if (const auto voice = voices.find(file); kind == "sound" && voice != voices.end())
            lines.push_back({file, start, voice->second});
    }
    return lines;
}

/// The spoken lines as they are heard: each until its end, or until it was cut. A cut comes just
/// before the line that cuts it, which may have the same file.
std::vector<Line> linesHeard(const Game& game, const Voices& voices) {
    std::vector<Line> lines;
    for (const auto& [seconds, kind, file] : game.events) {
        const auto voice = voices.find(file);
        if (kind == "sound" && voice != voices.end())
            lines.push_back({file, seconds, voice->second});
        if (kind != "cut") continue;
        // Searched from the back, because the same file may have been said before and the cut
        // belongs to its latest start. A line started at 10 that lasts 3 seconds and is cut at
        // 11.2 keeps 1.2; the minimum leaves a line that had already ended as it was.
        const auto cut = std::ranges::find(lines | std::views::reverse, file, &Line::file);
        if (cut != lines.rend()) cut->seconds = std::min(cut->seconds, seconds - cut->start);
    }
    return lines;
}

/// A child who, before each move, waits until nothing has been said for a second: longer than the
/// pauses between the lines of one instruction. A line that she hears over another has been started
/// by the game itself. She plays until the screen ends or leads to another, and then listens to the
/// first lines of the next. A screen that has nothing to do she only listens to.
void playPatiently(Game& game, const Voices& voices) {
    constexpr double kQuiet = 1, kPatience = 900, kNextScreensStart = 3;
    const std::string screen{game.screenName()};
    const auto isQuiet = [&] {
        // The latest end counts, not the end of the last line started, since a long line can
        // outlast a short one begun after it. With nothing said yet, it is quiet from second 1 on.
        double silentFrom = 0;
        for (const Line& line : linesSaid(game, voices))
            silentFrom = std::max(silentFrom, line.end());
        return game.screen() && game.now() >= silentFrom + kQuiet;
    };

    for (const double end = game.now() + kPatience; game.now() < end; game.takeTurn()) {
        game.waitUntil(isQuiet, "a quiet moment");
        // Checked after the wait for quiet and before the next turn, so the closing lines of a
        // screen are over when it is left. The extra seconds let the first lines of the next
        // screen enter the events.
        if (game.screenName() != screen || game.isInvitedBack() || !Player::canPlay(screen))
            return game.wait(kNextScreensStart);
    }
    // Running out of the 900 seconds throws, so a test does not go on to judge a screen that was
    // only half played.
    throw Stuck{fmt::format("{} cannot be finished", screen)};
}

/// Each line that starts while another is still being said.
Names linesOverOthers(const std::vector<Line>& lines) {
    Names found;
    // The line that ends last so far, which need not be the one just before. With lines from 0 to
    // 5, 1 to 2 and 4 to 6, the third is reported against the first, although the second is over
    // by then. A line that starts exactly at the end of another is not reported.
    std::optional<Line> lastToEnd;  // Of those before.
    for (const Line& line : lines) {
        if (lastToEnd && line.start < lastToEnd->end()) {
            found.push_back(fmt::format("{} starts {:.3f} s after {}, which lasts {:.3f} s",
                                        line.file, line.start - lastToEnd->start, lastToEnd->file,
                                        lastToEnd->seconds));
        }
        if (!lastToEnd || line.end() > lastToEnd->end()) lastToEnd = line;
    }
    return found;
}

TEST(Assets, EveryPictureSkeletonAndParticleSystemLoads) {
    Game game;
    for (const auto& file : baked(".png"))
        EXPECT_NO_THROW(Image::load(assetPath(file.string()))) << file;
    // No expectation surrounds this call, so an exception ends the test at the first bad file,
    // whereas the pictures above are all tried and reported one by one.
    for (const auto& file : baked(".plist")) ParticleSystem::create(file);
    for (const auto& file : baked(".atlas")) {
        // The skeleton's two files share a stem: School_Girl.atlas is loaded with
        // School_Girl.json. An empty box means that nothing would be drawn.
        EXPECT_FALSE(Skeleton::create(file.stem().string() + ".json", file)->box().empty()) << file;
    }
}

TEST(Assets, EverySoundCanBeHeardAndNoneIsClipped) {
    Game game;
    for (const auto& file : baked(".mp3")) {
        int peak = 0;
        // Samples are widened to int first, so the absolute value of -32768 is 32768 and does not
        // overflow. Since 32767 is the largest 16-bit sample, a clip that reaches it counts as
        // clipped.
        for (const int sample : samplesOf(file)) peak = std::max(peak, std::abs(sample));
        EXPECT_THAT(peak, AllOf(Gt(2000), Lt(32767))) << file;
    }
}

TEST(Assets, TheTunesAreWholeBarsLongAndSoLoopWithoutAGap) {
    Game game;
    // Compared to the sample: 32 seconds are exactly 1,024,000 samples, and one more or fewer
    // fails.
    EXPECT_EQ(samplesOf("main screen.mp3").size(), 32 * kSamplesPerSecond);
    EXPECT_EQ(samplesOf("level screen.mp3").size(), 60 * kSamplesPerSecond);
}

TEST(Assets, TheDecoratingIsAnnouncedOnlyAfterTheHandsAreSaidToBeClean) {
    Game game{"Hand_wash_view"};
    const Voices seconds = voices();
    playPatiently(game, seconds);

    const std::vector<Line> lines = linesSaid(game, seconds);
    const auto clean = std::ranges::find(lines, "YIPPIE YOUR HANDS ARE CLEAN NOW.mp3", &Line::file);
    ASSERT_NE(clean, lines.end());
    // The line after the clean hands is read as clean[1] below, so the test stops here if nothing
    // was said after it.
    ASSERT_NE(clean + 1, lines.end());
    EXPECT_THAT(clean[1].file,
                AnyOf("TIME TO DECORATE THE SCHOOL BUS .mp3", "LET'S DECORATE OUR SCHOOL BUS.mp3"));
    // linesSaid does not shorten a line that was cut, so this end is that of the whole clip.
    EXPECT_GE(clean[1].start, clean->end());
}

TEST(Assets, TheLunchBagIsAskedForOnlyAfterTheSecondHalfIsPraised) {
    Names praise;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Game game{HeadlessOptions{.seed = seed}};
        game.open("Cooking");
        const Voices seconds = voices();
        while (game.timesHeard("LET'S PACK THE SANDWICH NOW .mp3") == 0) game.takeTurn();
        game.wait(2);

        // The lower half, which is praised, goes into the packet last.
        constexpr Vec2 kPacket{746, 450};
        game.drag({180, 480}, kPacket, 0.3);
        game.drag({350, 200}, kPacket, 0.3);
        game.wait(3);

        const std::vector<Line> lines = linesSaid(game, seconds);
        const auto bag =
            std::ranges::find(lines, "PACK EVERYTHING IN THE SCHOOL BAG .mp3", &Line::file);
        ASSERT_NE(bag, lines.end());
        // The praise is taken as bag[-1], the line said just before, which exists only if the bag
        // is not the first line.
        ASSERT_NE(bag, lines.begin());
        praise.push_back(bag[-1].file);
        EXPECT_GE(bag->start, bag[-1].end()) << bag[-1].file;
    }
    // Which praise is said can differ from seed to seed. This makes sure that the clip with AHA in
    // its name was among those timed; without it the loop could pass and never have met it.
    EXPECT_THAT(praise, Contains(HasSubstr("AHA")));
}

std::vector<std::string_view> activities() {
    std::vector<std::string_view> names;
    for (const ScreenEntry& screen : allScreens()) {
        // The last piece of a picture is praised, and the praise is cut by the bravo at once.
        if (screen.level > 0 && screen.name != "View4_Shape_Puzzle") names.push_back(screen.name);
    }
    return names;
}

struct SpokenLines : TestWithParam<std::string_view> {};

TEST_P(SpokenLines, EachEndsBeforeTheGameSaysTheNext) {
    for (std::uint32_t seed = 1; seed <= messSeeds(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Game game{HeadlessOptions{.seed = seed}};
        game.open(GetParam());
        const Voices seconds = voices();
        playPatiently(game, seconds);
        // Uses the lines as started, not as heard: a cut would shorten the earlier line and hide
        // the overlap that this test looks for.
        EXPECT_THAT(linesOverOthers(linesSaid(game, seconds)), IsEmpty());
    }
}

// The screen's name becomes part of the test's name, so GoogleTest needs it to be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, SpokenLines, ValuesIn(activities()),
                         [](const auto& info) { return std::string{info.param}; });

TEST(OneVoice, SaysOneLineAtATimeThroughEveryLevelPlayedByTouch) {
    Game game;
    const Voices seconds = voices();
    game.playEveryLevel();
    EXPECT_THAT(linesOverOthers(linesHeard(game, seconds)), IsEmpty());
    // Gives the check above its meaning: had no line been started over another, it would pass
    // without a single cut.
    EXPECT_THAT(linesOverOthers(linesSaid(game, seconds)), Not(IsEmpty())) << "nothing was cut";
}

TEST(OneVoice, ALineCutsTheOneBeingSaidAndNoEffect) {
    Game game{"View1_Bag"};
    game.wait(4);  // The instruction is over.
    const EffectId first = audio().play("AWESOME .mp3");
    const EffectId effect = audio().play("put sound.mp3");
    game.step();
    // The effect was started after this line and has not cut it.
    EXPECT_TRUE(audio().isPlaying(first));

    const EffectId second = audio().play("CORRECT .mp3");
    EXPECT_FALSE(audio().isPlaying(first));
    EXPECT_TRUE(audio().isPlaying(second));
    EXPECT_TRUE(audio().isPlaying(effect));
    EXPECT_THAT(game.noted("cut"), ElementsAre("AWESOME .mp3"));

    // Once it has ended, a line is not cut; the back key cuts the one being said.
    game.wait(1.5);
    audio().play("LOVELY .mp3");
    game.back();
    EXPECT_THAT(game.noted("cut"), ElementsAre("AWESOME .mp3", "LOVELY .mp3"));
}

/// A child who touches something before the instruction is over is refused without a word, and
/// still hears what to do.
TEST(OneVoice, ARefusalGivesWayToTheLineThatSaysWhatToDo) {
    struct Case {
        std::string_view screen;
        double wait;
        std::function<void(Game&)> touch;
    };
    const auto tapAWrongTile = [](Game& game) {
        for (int number = 1; number <= 20; ++number) {
            const std::string tile = fmt::format("MathView_number_ ({}).png", number);
            // Takes the lowest wrong number on show, so the case does not depend on which tiles
            // the screen lays out. If there is none, the failure below is reported and nothing is
            // tapped.
            if (number != 2 && game.sees(tile)) return game.tap(tile);  // 2 is the answer.
        }
        ADD_FAILURE() << "no wrong tile";
    };
    // The waits must end while the instruction is still being said. Touched later, the refusal
    // would be spoken, and the list of unsaid lines would stay empty.
    const Case cases[]{
        {"View3_Bag_Pack", 1.05,
         [](Game& game) {
             game.drag({670, 185}, {670, 215}, 0.1);
         }},
        {"View1_Bag", 1.3,
         [](Game& game) {
             game.drag({111, 581}, {510, 363}, 0.25);
         }},
        {"View7_Math_View", 2.05, tapAWrongTile},
    };
    for (const auto& [screen, wait, touch] : cases) {
        SCOPED_TRACE(screen);
        Game game{HeadlessOptions{}};
        game.open(screen);
        game.wait(wait);
        touch(game);
        game.wait(3);

        EXPECT_THAT(game.noted("cut"), IsEmpty());
        // An ASSERT, because front on the next line needs an element.
        ASSERT_THAT(game.noted("unsaid"), SizeIs(1));
        EXPECT_THAT(game.noted("sound"), Not(Contains(game.noted("unsaid").front())));
        EXPECT_THAT(game.noted("sound"), Contains("wrong put.mp3"));
    }
}

TEST(OneVoice, ARefusalStillCutsPraiseAndAnotherRefusal) {
    Game game{"View1_Bag"};
    game.wait(4);  // The instruction is over.
    for (const char* before : {"AWESOME .mp3", "NO .mp3"}) {
        const EffectId said = audio().play(before);
        game.step();
        // Here an id other than 0 stands for a line that was really started, not held back.
        EXPECT_NE(audio().play("TRY AGAIN .mp3"), 0) << before;
        EXPECT_FALSE(audio().isPlaying(said)) << before;
        // Lets the refusal end before the next round. Otherwise the second line would cut it, and
        // it would turn up in the list of cuts below.
        game.wait(2);
    }
    EXPECT_THAT(game.noted("cut"), ElementsAre("AWESOME .mp3", "NO .mp3"));
    EXPECT_THAT(game.noted("unsaid"), IsEmpty());
}

TEST(Assets, TheBakeListsEveryFileItMadeAndTheFolderMatchesTheList) {
    EXPECT_EQ(assetFolderProblem(findAssetFolder()), "");

    std::set<std::string> listed;
    std::ifstream list{findAssetFolder() + '/' + kAssetList};
    // A row that cannot be parsed makes value throw, which fails the test.
    for (std::string line; std::getline(list, line);) listed.insert(parseListed(line).value().name);
    std::set<std::string> baked;
    for (const auto& file : fs::directory_iterator{findAssetFolder()})
        baked.insert(file.path().filename());
    // The list lies in the folder but does not name itself, so it is taken out before the two sets
    // are compared.
    baked.erase(kAssetList);
    EXPECT_EQ(listed, baked);
}

/// A few baked files whose names hold blanks, brackets and apostrophes, or differ only in case,
/// with the lines of the bake's list for them.
struct SmallInstall {
    static constexpr std::array kNames{"AHA THAT'S NICE .mp3", "MathView_number_ (1).png",
                                       "Tap Button.mp3", "tap button.mp3"};

    SmallInstall() {
        std::ifstream baked{findAssetFolder() + '/' + kAssetList};
        // Closed when the constructor returns, so the list is fully written before a test reads
        // it.
        std::ofstream list{file(kAssetList)};
        for (std::string line; std::getline(baked, line);) {
            const std::string name = parseListed(line).value().name;
            if (std::ranges::find(kNames, name) == kNames.end()) continue;
            // copy_file throws if the target exists. The two names that differ only in case
            // therefore need a temporary folder on a file system that tells them apart.
            fs::copy_file(findAssetFolder() + '/' + name, file(name));
            // Copied as it stands, so the row still describes the file until a test damages it.
            list << line << '\n';
        }
    }

    std::string file(const std::string& name) const { return folder.path() + '/' + name; }
    void cut(const std::string& name) const {
        // The file stays in place, but its size no longer agrees with its row: 1001 bytes become
        // 500.
        fs::resize_file(file(name), fs::file_size(file(name)) / 2);
    }
    void remove(const std::string& name) const { fs::remove(file(name)); }
    void removeAll() const {
        for (const char* name : kNames) remove(name);
    }

    TemporaryFolder folder;
};

TEST(AnInstall, WhatIsMissingOrOfTheWrongSizeIsToldWithItsFolderItsCountAndTheFirstNames) {
    using Install = const SmallInstall&;
    const struct {
        std::function<void(Install)> damage;
        const char* told;
    } cases[] = {
        {[](Install) {}, ""},
        {[](Install files) { files.remove("tap button.mp3"); },
         R"(1 of the 4 files in {} is missing or damaged ("tap button.mp3"))"},
        {[](Install files) { files.cut("AHA THAT'S NICE .mp3"); },
         R"(1 of the 4 files in {} is missing or damaged ("AHA THAT'S NICE .mp3"))"},
        {[](Install files) {
             files.cut("MathView_number_ (1).png");
             files.remove("Tap Button.mp3");
         },
         R"(2 of the 4 files in {} are missing or damaged ("MathView_number_ (1).png" and "Tap Button.mp3"))"},
        {[](Install files) { files.removeAll(); },
         R"(4 of the 4 files in {} are missing or damaged ("AHA THAT'S NICE .mp3", "MathView_number_ (1).png", "Tap Button.mp3" and 1 more))"},
        {[](Install files) {
             // One unreadable row is enough to condemn the list, though the four files are intact.
             std::ofstream{files.file(kAssetList), std::ios::app} << "twelve a.png\n";
         },
         "the list of the files in {} is damaged"},
        {[](Install files) {
             files.removeAll();
             // The list has to go as well. With it still there, the same folder is told as 4
             // missing files, as in the case before last.
             files.remove(kAssetList);
         },
         "the folder {} is empty"},
    };
    for (const auto& [damage, told] : cases) {
        // Made anew for each case, so that damage from one does not reach the next.
        const SmallInstall files;
        damage(files);
        // The folder differs from run to run, so the expected text holds a placeholder that is
        // filled in here. The empty text has none, and the extra argument is ignored.
        EXPECT_EQ(assetFolderProblem(files.folder.path()),
                  fmt::format(fmt::runtime(told), files.folder.path()));
    }
}

TEST(AnInstall, WithoutAListIsOnlyWarnedOf) {
    // Set up before the check, so that it catches the warning. The empty result means no problem,
    // and the lack of a list shows only in the log.
    const CapturedLog log;
    const SmallInstall files;
    files.remove(kAssetList);
    EXPECT_EQ(assetFolderProblem(files.folder.path()), "");
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr(files.folder.path() + " has no contents.txt")));
}

}  // namespace
}  // namespace zv

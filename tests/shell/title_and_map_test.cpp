/*
 * Drives the title, the level map and the language pop-up with simulated fingers. It checks the
 * way from launch into a level and back, which language is taken, and how the map tells a drag
 * from a tap. Expectations rest on the events noted for the host, the music and the screens, and
 * on what can be seen. The test of a restart gives two games one data folder and ends the first
 * before it starts the second. Scrolling is measured as the height of the node that holds the
 * map's background.
 */
#include <fstream>

#include "engine/platform/store.h"
#include "shell/game_state.h"
#include "shell/language_popup.h"
#include "support/captured_log.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr const char* kLanguageButton = "Settinf_Button_Multi.png";

TEST(Shell, LeadsFromTheLaunchThroughLevelOneAndBack) {
    Game game;
    game.wait(10.4);
    game.tap("Main_Play.png");  // Too soon.
    game.waitForTouch();
    EXPECT_NEAR(game.now(), 10.5, 0.02);
    // The back key on the title leads to no other screen: the list of screens below has no entry
    // for it.
    game.back();
    game.tap("Main_Play.png");
    game.pickLevel(1);
    game.finishScreen();
    game.returnToMap();
    game.waitForTouch();
    game.tap("Settinf_Button_Back.png");
    game.waitForScreen("MainScreen");

    EXPECT_THAT(game.noted("screen"),
                ElementsAre("ZNDV_MAIN_Screen", "ZNDV_Level_Screen", "ZNDV_View1_Bag",
                            "ZNDV_Level_Screen", "ZNDV_MAIN_Screen"));
    EXPECT_THAT(game.noted("music"), ElementsAre("main screen.mp3", "level screen.mp3",
                                                 "level screen.mp3", "main screen.mp3"));
    // ElementsAre also compares the order. The run from hideMore through mainScreenFalse and
    // showInterstitialAd to showMore stands here twice, which matches the two visits to the map.
    EXPECT_THAT(
        game.noted("host"),
        ElementsAre("call_multilang 13", "hideMore", "mainScreenTrue", "showMore", "getInstance",
                    "hideMore", "mainScreenFalse", "showInterstitialAd", "showMore", "hideMore",
                    "hideMore", "mainScreenFalse", "showInterstitialAd", "showMore", "hideMore"));
}

TEST(Title, SpeaksTheDevicesLanguage) {
    struct Case {
        const char* code;
        int index;
        const char* logo;
    };
    // The index is what the host is told at launch. Upper case is accepted, and an empty code
    // gives 13, the same as EN. A null logo marks a language for which the test presses a fixed
    // point instead of a picture.
    const Case cases[]{{"zh", 54, "Title_Chinese(Simplified).png"},
                       {"ar", 2, "Title_Arabic.png"},
                       {"EN", 13, "Main_Title_Zan.png"},
                       {"", 13, "Main_Title_Zan.png"},
                       {"it", 25, nullptr},
                       {"ad", 0, nullptr}};
    for (const auto& [code, index, logo] : cases) {
        Game game{HeadlessOptions{.language = code}};
        game.waitForTouch();
        game.tap(logo ? game.where(logo) : Vec2{504, 518});

        EXPECT_EQ(game.noted("host").front(), fmt::format("call_multilang {}", index));
        // The clip is heard once without any help, and a tap on the logo plays it again, which
        // makes 2. Where there is no logo, the tap must add nothing.
        EXPECT_EQ(game.timesHeard("ZANDORVY .mp3"), logo ? 2 : 1) << code;
    }
}

TEST(Title, ItsSwitchesHoldInTheLevels) {
    Game game{"MainScreen"};
    game.tap("Main_Soundon.png");
    game.tap("Settinf_Button_Mic-on.png");
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
    EXPECT_TRUE(game.sees("Main_Soundoff.png") && game.sees("Settinf_Button_Micoff.png"));

    // This screen is opened afresh after the switches were pressed, so its pictures show that the
    // setting does not live in the title screen.
    game.open("View1_Bag");
    EXPECT_TRUE(game.sees("mainscreen_bg_sound_off.png") && game.sees("setting_soundoff.png"));
}

TEST(Languages, AChoiceOnTheMapLeadsToANewTitleAndOutlivesARestart) {
    const TemporaryFolder data;
    {
        // This game ends with the inner scope, before the second one starts, so the two share
        // nothing but the data folder and the program's globals.
        Game game{HeadlessOptions{.dataFolder = data.path()}};
        game.open("Level_screen");
        game.waitForTouch();
        game.tap(kLanguageButton);
        game.tap({860, 100});  // Level 1 lies under the pop-up here.
        game.tap("Language_4.png");
        game.waitForScreen("MainScreen");
        EXPECT_THAT(game.noted("host"), Contains("call_multilang 41"));
        EXPECT_FALSE(isMultiLanguagePopupOpen);
    }
    // The device now says fr, so a Russian title can come only from the choice made before.
    Game game{HeadlessOptions{.language = "fr", .dataFolder = data.path()}};
    game.waitForTouch();
    EXPECT_TRUE(game.sees("Title_Russian.png"));
}

TEST(Languages, AStoredLanguageThatIsNotOneOfTheGamesLeavesItToTheDevice) {
    constexpr int kDevice = 2;
    constexpr const char* kDeviceLogo = "Title_Arabic.png";
    struct Case {
        const char* stored;  ///< In JSON; null for none.
        int index;
        const char* logo;
    };
    // 4294967337 is 2^32 + 41. Cut down to 32 bits it would pass for 41, the Russian title, so
    // this row shows that the range is checked on the full value. The last row stores the flag
    // without a number: that gives index 0 and no warning.
    const Case cases[]{{"999", kDevice, kDeviceLogo},      {"-7", kDevice, kDeviceLogo},
                       {"2.5", kDevice, kDeviceLogo},      {"4294967337", kDevice, kDeviceLogo},
                       {"\"text\"", kDevice, kDeviceLogo}, {"true", kDevice, kDeviceLogo},
                       {"41", 41, "Title_Russian.png"},    {nullptr, 0, nullptr}};
    for (const auto& [stored, index, logo] : cases) {
        const TemporaryFolder data;
        std::ofstream{data.path() + "/store.json"}
            << R"({"IsLocalAppLanguage": true)"
            << (stored ? fmt::format(R"(, "MyMultiLanguageID": {})", stored) : "") << '}';
        // Must exist before the game does, because the stored language is read at launch and the
        // warning would otherwise go past it.
        const CapturedLog log;
        Game game{HeadlessOptions{.language = "ar", .dataFolder = data.path()}};
        game.waitForTouch();

        EXPECT_EQ(game.noted("host").front(), fmt::format("call_multilang {}", index));
        if (logo) {
            EXPECT_TRUE(game.sees(logo)) << stored;
        }
        // Only rows that fall back to the device have the index 2, as no row stores a 2 itself.
        // The index alone therefore tells whether a warning is due.
        std::vector<std::string> warnings;
        if (index == kDevice) {
            warnings.push_back(fmt::format(
                "the stored language {} is not one of the game's; taking the device's", stored));
        }
        EXPECT_EQ(log.problems, warnings);
    }
}

TEST(Languages, ThePopUpClosesByItsButtonOrTheBackKeyOrWithItsScreen) {
    Game game{"MainScreen"};
    for (const bool byKey : {false, true}) {
        game.tap(kLanguageButton);
        ASSERT_TRUE(game.sees("PopUp_Box.png"));
        // Drops what opening the pop-up told the host, so that only the calls made on closing are
        // compared.
        game.events.clear();
        byKey ? game.back() : game.tap("PopUp_Close.png");
        EXPECT_FALSE(game.sees("PopUp_Box.png"));
        EXPECT_THAT(game.noted("host"), UnorderedElementsAre("showMore", "mainScreenTrue"));
        game.waitForTouch();
    }

    game.open("Level_screen");
    game.waitForTouch();
    // One finger holds the button while another taps it, and both then lift. Only one pop-up may
    // come of it.
    game.down(game.where(kLanguageButton), 1);
    game.tap(kLanguageButton);
    game.up(1);
    EXPECT_THAT(game.sprites("PopUp_Box.png"), SizeIs(1));
    // Neither the button nor the key closes the pop-up here, so leaving the screen has to clear
    // the flag.
    game.open("MainScreen");
    EXPECT_FALSE(isMultiLanguagePopupOpen);
}

TEST(Shell, StillLeadsIntoALevelAfterAnyMess) {
    // Even seeds start on the title and odd ones on the map. A failure names its seed, so that the
    // same mess can be played again.
    for (std::uint32_t seed = 1; seed <= messSeeds(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Game game{HeadlessOptions{.seed = seed}};
        game.open(seed % 2 == 0 ? "MainScreen" : "Level_screen");
        for (int bouts = 0; bouts < 8; ++bouts) {
            // There is no screen while one fades into the next, and a bout needs one to play on.
            game.waitUntil([&] { return game.screen() != nullptr; }, "the fade");
            game.wait(4);
            game.monkey(3, Headless::Mishaps::Too);
            if (bouts % 3 == 0) game.back();
        }

        game.wait(5);
        // Finds the way to the map from wherever the mess ended. The pop-up goes first, since it
        // would take the taps meant for the screen behind it.
        if (game.sees("PopUp_Box.png")) game.tap("PopUp_Close.png");
        if (game.screenName() == "MainScreen") {
            game.waitForTouch();
            game.tap("Main_Play.png");
        } else if (game.screenName() != "Level_screen") {
            game.back();
        }
        EXPECT_NO_THROW(game.pickLevel(1));
    }
}

TEST(Map, ScrollsBetweenItsEndsAndTellsADragFromATap) {
    Game game{"Level_screen"};
    game.wait(0.2);
    const auto scroll = [&] { return game.sprite("Level_Bg1.png").parent()->position.y; };
    const Vec2 levelOne = game.where("Level1_Bg.png");
    game.drag(levelOne, levelOne + Vec2{0, 11}, 0.1);
    EXPECT_EQ(scroll(), 515);
    // Five drags of 650 make 3250, more than the 2305 between 515 and -1790, so the map has to
    // stop at its end.
    for (int i = 0; i < 5; ++i) game.drag({512, 700}, {512, 50}, 0.1);
    EXPECT_EQ(scroll(), -1790);
    // The first drag began on level 1 and went 11 units, which is already too far for a tap.
    EXPECT_EQ(game.timesHeard("particle 1.mp3"), 0);
}

struct LevelMap : Test {
    static constexpr Vec2 kRoad{520, 250};
    static constexpr Vec2 kFurtherUpTheRoad{520, 300};

    // The members below are initialised before this body runs, so the wait already acts on the
    // opened map.
    LevelMap() { game.wait(0.5); }  // Until it has scrolled in.

    Game game{"Level_screen"};
    const Node& scrollLayer = *game.sprite("Level_Bg1.png").parent();

    float scroll() const { return scrollLayer.position.y; }
    // Takes the clip as the sign of an opened level, so a test need not wait for the screen to
    // change.
    bool hasOpenedALevel() const { return game.timesHeard("particle 1.mp3") > 0; }
};

// Whichever finger drags scrolls the map while another rests, and every finger taps by one rule:
// a finger that travelled, or under which the map has scrolled, opens nothing.
TEST_F(LevelMap, WhicheverFingerDragsScrollsItAndOnlyAStillFingerOnAStillMapTaps) {
    const Vec2 levelOne = game.where("Level1_Bg.png");
    const float start = scroll();

    game.down(levelOne, 0);  // A thumb that rests on level 1.
    game.down(kFurtherUpTheRoad, 1);
    game.slide(kFurtherUpTheRoad - Vec2{0, 100}, 0.2, 1);
    EXPECT_EQ(scroll(), start - 100);
    game.up(1);
    game.up(0);
    game.wait(1.5);
    EXPECT_FALSE(hasOpenedALevel()) << "the map moved under the thumb";

    // Away and nearly back again: the first finger, and another hand's beside a resting thumb.
    for (const int finger : {0, 1}) {
        SCOPED_TRACE(finger);
        // Measured anew in each round, because the round before leaves the map 3 units lower.
        const float before = scroll();
        const Vec2 onLevel = game.where("Level1_Bg.png");
        if (finger == 1) game.down(kRoad, 0);
        game.down(onLevel, finger);
        game.slide(onLevel - Vec2{0, 40}, 0.2, finger);
        EXPECT_EQ(scroll(), before - 40);
        // The finger ends 3 units from where it began. Judged by its two ends alone it would pass
        // for a tap, so the way between them has to count.
        game.slide(onLevel - Vec2{0, 3}, 0.2, finger);
        game.up(finger);
        if (finger == 1) game.up(0);
        game.wait(1.5);
        EXPECT_FALSE(hasOpenedALevel());
    }

    // Neither a scroll under way nor one that starts moves the map behind the pop-up.
    game.down(kRoad, 1);
    game.slide(kRoad - Vec2{0, 20}, 0.2, 1);
    // When the pop-up opens, finger 1 is in the middle of a scroll and finger 2 has not moved yet.
    // They then travel 60 and 80 units, and the map must follow neither.
    game.down(kFurtherUpTheRoad, 2);
    game.tap(kLanguageButton);
    ASSERT_THAT(game.all<LanguageSelection>(), SizeIs(1));
    const float behind = scroll();
    game.slide(kRoad - Vec2{0, 80}, 0.2, 1);
    game.slide(kFurtherUpTheRoad - Vec2{0, 80}, 0.2, 2);
    EXPECT_EQ(scroll(), behind);
}

TEST_F(LevelMap, AScrollThatEndsOnAButtonPressesNothingAndATapDoes) {
    for (const char* button : {"Settinf_Button_Back.png", kLanguageButton}) {
        game.drag(kRoad, game.where(button), 0.3);
        game.wait(1);
        EXPECT_EQ(game.screenName(), "Level_screen") << button;
        EXPECT_THAT(game.all<LanguageSelection>(), IsEmpty()) << button;
    }
    // The same button answers a plain tap, so it was the travel that kept the drags above from
    // pressing it.
    game.tap(kLanguageButton);
    EXPECT_THAT(game.all<LanguageSelection>(), SizeIs(1));
}

// A thumb that rests on the map, here on level 2, leaves another hand's taps to press what they
// land on, while the map stands still under them.
TEST(Map, AThumbThatRestsBlocksNoTapOfTheOtherHand) {
    struct Case {
        const char* tapped;
        const char* opened;
    };
    for (const auto& [tapped, opened] :
         {Case{"Level1_Bg.png", "View1_Bag"}, Case{"Settinf_Button_Back.png", "MainScreen"}}) {
        SCOPED_TRACE(tapped);
        Game game{"Level_screen"};
        game.wait(0.5);
        game.down(game.where("Level2_Bg.png"), 0);
        game.wait(0.5);
        const Vec2 at = game.where(tapped);
        game.down(at, 1);
        // About 8.5 units of travel, which still counts as a tap.
        game.move(at + Vec2{6, 6}, 1);
        game.up(1);
        game.waitForScreen(opened);
    }
}

TEST(Map, OpensEachLevelAndComesBackToIt) {
    Game game{"Level_screen"};
    for (int level = 1; level <= 9; ++level) {
        game.pickLevel(level);
        // The search stops at the first entry with this level, so the order of the table decides
        // which screen is expected.
        EXPECT_EQ(game.screenName(),
                  std::ranges::find(allScreens(), level, &ScreenEntry::level)->name);
        game.wait(3);
        game.back();
        game.waitForScreen("Level_screen");
        EXPECT_TRUE(Rect({}, kCanvas).holds(game.where(fmt::format("Level{}_Bg.png", level))));
    }
}

}  // namespace
}  // namespace zv

/*
 * Plays screens with simulated fingers and checks how a screen and its setting panel work
 * together: leaving, sharing, the host's squeeze, several fingers at once and the panel's opening.
 * Most tests use the Activity fixture, which starts on View1_Bag and aims its taps at where a menu
 * item stands at that moment; the others start a Game on the screen they need. Results are read
 * from the events that the game noted, the clips heard, and the places of nodes, so the waits
 * between steps decide what a check can see.
 */
#include "shell/screen.h"

#include <filesystem>

#include "shell/host_notices.h"
#include "support/captured_log.h"
#include "support/game.h"

namespace zv {
namespace {

struct Activity : Test {
    Game game{"View1_Bag"};
    // Members are initialised in the order of their declaration, so game has to come first: this
    // reference is taken from the screen it has opened.
    SettingPanel& panel = *game.panel();

    void press(const MenuItem* button) { game.tap(Player::where(*button)); }

    void openPanel() {
        press(panel.settingButton);
        game.wait(1);
    }
};

TEST_F(Activity, LeavesOnlyOnce) {
    auto& screen = dynamic_cast<Screen&>(*game.screen());
    openPanel();
    press(panel.levelButton);
    game.back();
    game.wait(0.5);
    // The factory throws if it is ever called, so this request, made after the level button and
    // the back key, has to be dropped before any scene is built.
    screen.leave([]() -> ScenePtr { throw std::logic_error{"a second screen was built"}; }, 1);
    game.wait(4);
    EXPECT_THAT(game.noted("screen"), ElementsAre("ZNDV_View1_Bag", "ZNDV_Level_Screen"));
}

TEST_F(Activity, APanelInNoScreenSharesButHasNothingToLeave) {
    EXPECT_EQ(Screen::of(*panel.levelButton), game.screen());
    EXPECT_EQ(Screen::of(*Layer::create()), nullptr);

    // Added to the scene and not to the screen, so the search for a screen from its buttons finds
    // none.
    auto& stray = *director().scene()->add(SettingPanel::create(), 200000);
    stray.position.x = 870;  // Clear of the screen's own gear.
    stray.isVertical = true;
    EXPECT_EQ(Screen::of(*stray.levelButton), nullptr);

    press(stray.settingButton);
    game.wait(1);
    press(stray.shareButton);
    game.wait(1);
    EXPECT_EQ(game.noted("host").back(), "SaveImageAndroidJNI Image_Save.png");
    press(stray.levelButton);
    game.wait(4);
    EXPECT_THAT(game.noted("screen"), ElementsAre("ZNDV_View1_Bag"));
}

TEST_F(Activity, FollowsTheHostsSqueeze) {
    struct Case {
        const char* text;
        float bottom, top;
    };
    // The rows fit a height of |n + 1| / 100 of 768, where text without a number counts as 0. A
    // positive n + 1 keeps the top edge: 49 gives 0.5, so the bottom is at 384. A negative one
    // keeps the bottom edge: -76 gives 0.75, so the top is at 576.
    const Case cases[]{{"49", 384, 768}, {"-76 px", 0, 576},     {"149", -384, 768},
                       {"-1", 768, 768}, {"none", 760.32f, 768}, {nullptr, 760.32f, 768},
                       {"99", 0, 768}};
    for (const auto& [text, bottom, top] : cases) {
        AndroidJNI::ScaleMyView(text);
        game.wait(0.6);
        game.tap(kCentre);
        EXPECT_NEAR(game.screen()->box().origin.y, bottom, 0.01);
        EXPECT_NEAR(game.screen()->box().far().y, top, 0.01);
    }

    // A number beyond the range of int is held at its limit. A float cannot tell 2147483647 from
    // 2147483648, which is why the exact comparison holds.
    AndroidJNI::ScaleMyView("99999999999999999999999");
    EXPECT_EQ(ScalePixels, 2147483648.0f);
}

TEST_F(Activity, APenGoesWithTheFingerThatTookItWhateverAnotherHandDoes) {
    constexpr Vec2 kRedPen{111, 581};
    constexpr Vec2 kRedSlot{254, 365};
    constexpr Vec2 kOnTheTable{700, 700};
    constexpr int kHand = 0;
    constexpr int kPalm = 1;

    // The palm rests from before, and lifts halfway.
    game.down(kOnTheTable, kPalm);
    game.down(kRedPen, kHand);
    game.slide({180, 470}, 0.2, kHand);
    game.up(kPalm);
    game.slide(kRedSlot, 0.2, kHand);
    game.up(kHand);
    // Heard once, the clip shows that the pen reached its slot with the hand, although the palm
    // lifted halfway.
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    game.wait(2);

    // The palm comes down after the pen was taken.
    constexpr Vec2 kBluePen{210, 172};
    game.down(kBluePen, kHand);
    game.move({250, 250}, kHand);
    game.down(kOnTheTable, kPalm);
    game.slide({900, 300}, 0.2, kPalm);
    game.slide({680, 366}, 0.2, kHand);
    EXPECT_EQ(game.sprite("View1_Pen2.png").position, Vec2(680, 366));
}

TEST(LeavingForTheMap, TheScreenThatIsLeftStartsNoFurtherClip) {
    struct Case {
        const char* screen;
        double leaveAt;
        const char* dueLater;
        bool byLevelList;
    };
    const Case cases[]{
        {"View2_Clock", 2.5, "ARRANGE ALL THE HANDS OF THE CLOCK PROPERLY.mp3", false},
        {"View6_Moving_Bus", 7.5, "Bus come & Stop.mp3", false},
        {"View2_Clock", 2.0, "ARRANGE ALL THE HANDS OF THE CLOCK PROPERLY.mp3", true}};
    for (const auto& [screen, leaveAt, dueLater, byLevelList] : cases) {
        SCOPED_TRACE(screen);
        Game game;
        game.open(screen);
        if (byLevelList) {
            // Both ways out ask to leave at about leaveAt. This one needs 1 s of it for the items
            // to fan out: for 2.0 it waits 1 s, opens the panel and waits 1 s more.
            game.wait(leaveAt - 1);
            game.tap(Player::where(*game.panel()->settingButton));
            game.wait(1);
            game.tap(Player::where(*game.panel()->levelButton));
        } else {
            game.wait(leaveAt);
            game.back();
        }
        game.waitForScreen("Level_screen");
        game.wait(2);
        EXPECT_EQ(game.timesHeard(dueLater), 0);
    }
}

TEST_F(Activity, ASqueezeDuringTheFadeReachesTheNextScreen) {
    game.back();
    // The host speaks only once, during the fade, so the next screen can show 0.5 only if the
    // value outlasts the screen that is being left.
    AndroidJNI::ScaleMyView("49");
    game.waitForScreen("Level_screen");
    EXPECT_EQ(game.screen()->scale.y, 0.5f);
}

TEST_F(Activity, ThePanelFansOutSwitchesAndFolds) {
    press(panel.settingButton);
    game.wait(0.5);
    press(panel.settingButton);  // Neither answers while the items are on their way.
    press(panel.voiceButton);
    game.wait(0.5);
    EXPECT_THAT(Player::where(*panel.shareButton), IsNear(Vec2(950, 380), 0.01));
    // Still at 1, so the early tap on the voice button switched nothing.
    EXPECT_EQ(audio().effectsVolume(), 1);

    press(panel.voiceButton);
    game.wait(0.2);
    press(panel.musicButton);
    press(panel.settingButton);
    game.wait(1);
    EXPECT_EQ(audio().effectsVolume() + audio().musicVolume(), 0);
    EXPECT_EQ(panel.voiceButton->picture(), "setting_soundoff.png");
    EXPECT_EQ(panel.shareButton->position, panel.settingButton->position);
    EXPECT_FALSE(panel.levelButton->enabled);
}

TEST_F(Activity, SharesItselfUnsqueezedAndWithoutThePanel) {
    Level_No = 3;  // Its tags are listed, and this screen has none of them.
    panel.visible = false;
    // Taken with the panel hidden and before the squeeze: the shared picture has to match it
    // although both are in force when share is pressed.
    const Image plain = game.shot();
    panel.visible = true;
    AndroidJNI::ScaleMyView("-81");
    game.wait(0.6);

    const Image shared = game.share();
    game.wait(0.2);
    ASSERT_EQ(shared.size, Pixels(1024, 768));
    for (const Pixels& at : {Pixels{950, 700}, {950, 620}, {254, 365}, {5, 760}})
        EXPECT_THAT(shared.at(at), IsNear(plain.at(at), 1));
    // -81 gives |-81 + 1| / 100 = 0.8, which has to be back in force once the picture is taken.
    EXPECT_EQ(game.screen()->scale.y, 0.8f);
    EXPECT_TRUE(panel.visible);
    EXPECT_EQ(game.noted("host").back(), "SaveImageAndroidJNI Image_Save.png");
}

TEST_F(Activity, APictureThatCannotBeWrittenIsNotShared) {
    const CapturedLog log;
    // A folder that bears the picture's name makes the write fail.
    std::filesystem::create_directory(writablePath("Image_Save.png"));
    openPanel();
    press(panel.shareButton);
    game.wait(1);
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("Image_Save.png")));
    EXPECT_THAT(game.noted("host"), Not(Contains(HasSubstr("SaveImage"))));
}

// The items answer only once they have fanned out. Until then a finger on one reaches nothing
// behind it: here the pencil case, which a drag there would take.
TEST(Panel, AnItemOnItsWayHoldsTheFingerThatLandsOnIt) {
    Game game{"View3_Bag_Pack"};
    game.wait(2);
    // The places of all sprites but the menu items, which are left out because the panel moves its
    // own as it opens.
    const auto things = [&] {
        std::vector<Vec2> places;
        for (const Sprite* thing : game.all<Sprite>()) {
            if (!dynamic_cast<const MenuItem*>(thing)) places.push_back(thing->position);
        }
        return places;
    };
    const std::vector<Vec2> before = things();

    game.tap(Player::where(*game.panel()->settingButton));
    game.wait(0.7);
    // Guards the premise: if the items were already enabled here, the drag and the tap below would
    // prove nothing about items on their way.
    ASSERT_FALSE(game.panel()->levelButton->enabled);
    game.drag({160, 670}, {160, 600}, 0.2);
    game.tap({160, 670});
    game.wait(1);

    EXPECT_EQ(game.screenName(), "View3_Bag_Pack");
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);
    EXPECT_EQ(things(), before);
}

// The next question is due 1.4 s after a right answer, and the list's bounce takes 0.2 s.
TEST(Panel, TheLevelListWinsOverTheScreensOwnNextStep) {
    Game game{"View7_Math_View", 3};
    game.tap(Player::where(*game.panel()->settingButton));
    game.wait(1);
    game.tap("MathView_number_ (3).png");  // Two and one.
    // The tap on the list comes 0.1 s before the next question is due, and its bounce ends 0.1 s
    // after that, at 1.5 s. So the question falls due while the list is still bouncing.
    game.wait(1.3);
    game.tap(Player::where(*game.panel()->levelButton));
    game.waitForScreen("Level_screen");
    EXPECT_THAT(game.noted("screen"), ElementsAre("ZNDV_Math_View", "ZNDV_Level_Screen"));
}

}  // namespace
}  // namespace zv

// How a small child's hands meet the game: a hand that holds the screen by its edge, a finger that
// is pressed a moment early, a tap that wants an answer. Every touch goes through the host, as a
// touch screen's or a mouse's events.

#include "engine/scene/director.h"
#include "levels/classroom_and_lunch/puzzle_pictures.h"
#include "players/clock.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr int kThumb = 7;

// Controls: a thumb that rests on one, or a finger that slides off it, presses nothing. A tap does.

struct Control {
    std::string_view screen;
    std::function<void(Game&)> reach;  // Until the control takes a press.
    std::function<Vec2(Game&)> at;
    std::function<bool(Game&)> isPressed;
};

void PrintTo(const Control& control, std::ostream* out) { *out << control.screen; }

bool hasLeft(Game& game, std::string_view screen) {
    return std::ranges::count(game.noted("screen"), screen) > 0;
}

const Control kControls[]{
    {"MainScreen", [](Game& game) { game.wait(0.5); },
     [](Game& game) { return game.where("Main_Play.png"); },
     [](Game& game) { return hasLeft(game, "ZNDV_Level_Screen"); }},
    {"Level_screen", [](Game& game) { game.wait(3.2); },
     [](Game& game) { return game.where("Level1_Bg.png"); },
     [](Game& game) { return hasLeft(game, "ZNDV_View1_Bag"); }},
    {"Drawing_view", [](Game& game) { game.wait(1.5); },
     [](Game&) {
         return Vec2{1016, 384};
     },  // The edge of the arrow, where a thumb holds it.
     [](Game& game) { return game.timesHeard("Other button.mp3") > 0; }},
    {"View1_Bag", [](Game& game) { game.wait(2); },
     [](Game& game) { return Game::where(*game.panel()->settingButton); },
     [](Game& game) { return game.panel()->isOpen; }},
    {"View6_Moving_Bus",
     [](Game& game) { game.waitUntil([&] { return game.sees("setting_next.png"); }, "Next"); },
     [](Game& game) { return game.where("setting_next.png"); },
     [](Game& game) { return game.timesHeard("Other button.mp3") > 0; }},
    {"View7_Math_View", [](Game& game) { game.wait(4); },
     [](Game& game) { return game.where("MathView_number_ (2).png"); },
     [](Game& game) {
         return game.timesHeard("right tick.mp3") + game.timesHeard("wrong put.mp3") > 0;
     }},
};

struct Controls : TestWithParam<Control> {};

TEST_P(Controls, AnswerATapButNotAHandThatRestsOrSlidesOff) {
    const auto& [screen, reach, at, isPressed] = GetParam();
    Game game{screen};
    reach(game);
    const Vec2 control = at(game);

    game.down(control, kThumb);
    game.wait(4);
    game.up(kThumb);
    game.wait(1.5);
    EXPECT_FALSE(isPressed(game)) << "by a thumb that rested";

    game.down(control);
    game.slide(control + Vec2{0, 40}, 0.3);
    game.up();
    game.wait(1.5);
    EXPECT_FALSE(isPressed(game)) << "by a finger that slid off";

    game.tap(control);
    game.wait(1.5);
    EXPECT_TRUE(isPressed(game)) << "by a tap";
}

INSTANTIATE_TEST_SUITE_P(, Controls, ValuesIn(kControls),
                         [](const auto& info) { return std::string{info.param.screen}; });

// The gear of the panel is a button: a finger that lands on it while the screen does not listen
// opens nothing, and a hand on it for longer than a tap opens nothing either.
TEST(APanelButton, AnswersOnlyATap) {
    Game game{"View1_Bag"};
    const Vec2 gear = Game::where(*game.panel()->settingButton);
    game.down(gear);
    game.wait(1.2);
    game.up();
    EXPECT_FALSE(game.panel()->isOpen);
    game.down(gear);
    game.wait(0.9);
    game.up();
    EXPECT_TRUE(game.panel()->isOpen);
}

// No finger is lost to a pause: a finger that lands while the screen does not yet listen, or
// is down when it stops, lands anew where it is once the screen listens again.

TEST(AnEarlyFinger, TakesTheHandOfTheClockOnceTheClockListens) {
    Game game{HeadlessOptions{}};
    game.open("View2_Clock");
    game.wait(3);
    ASSERT_FALSE(dynamic_cast<Layer&>(*game.screen()).touchEnabled);
    const Sprite& hand = game.sprite("View2_hour_hand.png");
    game.down(game.where(hand));
    game.wait(3.5);
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 1) << "it answers as the clock listens";

    const Vec2 pivot = transformed(game.screen()->toCanvas(), Vec2{500, 384} - Vec2{0, 100});
    game.slide(pivot, 0.4);
    game.up();
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 1);
}

TEST(AnEarlyFinger, TakesAPieceOfTheNextPictureThatItPressedDuringTheFade) {
    Game game{"View4_Shape_Puzzle"};
    while (!game.sees("setting_next.png")) game.takeTurn();
    game.tap("setting_next.png");
    game.waitUntil([] { return director().isChangingScene(); }, "the fade");

    const PuzzlePiece& first = puzzlePieces(2).front();
    const int placed = game.timesHeard("put sound.mp3");
    game.down(first.start);
    game.wait(3);
    ASSERT_NE(game.screen(), nullptr);
    game.slide(first.start + Vec2{0, -60}, 0.3);
    EXPECT_EQ(game.sprite("View4_Shape_2_Object_1.png").position, first.start + Vec2(0, 20));
    game.slide(first.home - Vec2{0, 80}, 0.3);
    game.up();
    EXPECT_EQ(game.timesHeard("put sound.mp3"), placed + 1);
}

// The red pen dropped on the yellow pen's place flies home, and touch is off for two seconds. The
// blue pen, pressed meanwhile and dragged slowly, is taken when the screen listens again.
TEST(AnEarlyFinger, TakesAPenAfterAnotherWasRefused) {
    Game game{"View1_Bag"};
    game.wait(2);
    game.drag({111, 581}, {424, 365}, 0.3);
    ASSERT_EQ(game.timesHeard("wrong put.mp3"), 1);

    const Sprite& blue = game.sprite("View1_Pen2.png");
    game.wait(0.4);
    game.down(game.where(blue));
    game.wait(1.6);
    game.slide({340, 367}, 1.2);
    game.up();
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    EXPECT_EQ(blue.position, Vec2(340, 367));
}

// A nudge of twelve units takes a pen and sends it home. The drag that follows at once, held, takes
// the pen once it is home and the screen listens.
TEST(AnEarlyFinger, TakesAPenThatANudgeSentHome) {
    Game game{"View1_Bag"};
    game.wait(2);
    const Sprite& red = game.sprite("View1_Pen1.png");
    game.drag(game.where(red), game.where(red) + Vec2{12, 0}, 0.1);
    game.down(game.where(red));
    game.wait(2);
    game.slide({254, 365}, 0.4);
    game.up();
    EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
}

// A touch on a thing answers at once, without moving it: the sound that the screen makes when it
// takes the thing, and the ring where it goes. A finger that rests answers once, and the drag that
// follows makes no second sound.

struct Thing {
    std::string_view screen;
    std::function<void(Game&)> reach;
    std::function<Vec2(Game&)> at;
    std::string_view picture;
    std::string_view sound;
    bool showsWhereItGoes;
};

void PrintTo(const Thing& thing, std::ostream* out) { *out << thing.screen; }

const Thing kThings[]{
    {"View1_Bag", [](Game& game) { game.wait(2); },
     [](Game& game) { return game.where("View1_Pen1.png"); }, "View1_Pen1.png", "Other button.mp3",
     true},
    {"View3_Bag_Pack", [](Game& game) { game.wait(2); },
     [](Game& game) { return game.where("View3_outside_obj_1.png"); }, "View3_outside_obj_1.png",
     "Other button.mp3", true},
    {"View3_Bag_Decoration",
     [](Game& game) {
         game.wait(2);
         game.tap("View3_Decorate_Btn_1.png");
         game.wait(2);
     },
     [](Game& game) { return game.where("View3_Decorate_Object_1.png"); },
     "View3_Decorate_Object_1.png", "tap button.mp3", false},
    {"Bus_Decoration",
     [](Game& game) {
         game.wait(2.5);
         game.tap("Decoration_View_Panel_sticker_1.png");
         game.wait(3);
         game.tap("Decoration_View_Sticker_1_1.png");
         game.wait(1);
         game.events.clear();
     },
     [](Game& game) { return game.where("Decoration_View_Use_Sticker_1_1.png"); },
     "Decoration_View_Use_Sticker_1_1.png", "tap button.mp3", false},
    {"View4_Shape_Puzzle", [](Game& game) { game.wait(2.2); },
     [](Game& game) { return game.where("View4_Shape_1_Object_1.png"); },
     "View4_Shape_1_Object_1.png", "Other button.mp3", false},
    {"View2_Clock", [](Game& game) { game.wait(6.5); },
     [](Game& game) { return game.where("View2_center.png"); }, "View2_center.png",
     "Other button.mp3", true},
    {"Cooking", [](Game& game) { game.wait(1); },
     [](Game& game) { return game.where("CookingViewbread_2.png"); }, "CookingViewbread_2.png",
     "tap button.mp3", false},
    {"Hand_wash_view", [](Game& game) { game.wait(1.2); },
     [](Game& game) { return game.where("View6_Hand_Wash_moving_soap.png"); },
     "View6_Hand_Wash_moving_soap.png", "tap button.mp3", false},
};

struct Things : TestWithParam<Thing> {};

TEST_P(Things, AnswerATouchAtOnceAndMoveOnlyWithADrag) {
    const auto& [screen, reach, at, picture, sound, showsWhereItGoes] = GetParam();
    Game game{screen};
    reach(game);
    const Sprite& thing = game.sprite(picture);
    const Vec2 place = thing.position;
    const Vec2 finger = at(game);
    const int heard = game.timesHeard(sound);

    game.down(finger);
    EXPECT_EQ(game.timesHeard(sound), heard + 1) << "as the finger lands";
    game.wait(0.2);
    EXPECT_EQ(game.sees("Round_indication.png"), showsWhereItGoes);
    game.move(finger + Vec2{3, 3});  // A tap, by the game's measure.
    game.wait(1);
    game.up();
    EXPECT_EQ(thing.position, place);
    EXPECT_EQ(game.timesHeard(sound), heard + 1) << "a finger that rests answers once";
    EXPECT_EQ(game.timesHeard("wrong put.mp3"), 0);

    game.down(finger);
    game.slide(finger - Vec2{0, 40}, 0.2);
    EXPECT_TRUE(thing.position != place || !Game::sees(thing)) << "a drag takes it";
    EXPECT_EQ(game.timesHeard(sound), heard + 2) << "and makes no second sound";
    game.up();
}

INSTANTIATE_TEST_SUITE_P(, Things, ValuesIn(kThings),
                         [](const auto& info) { return std::string{info.param.screen}; });

// Two fingers on a sticker.

struct Stickers : Test {
    Game game{"View3_Bag_Decoration"};
    const Sprite& star = stick({540, 300});

    const Sprite& stick(Vec2 at) {
        game.wait(2);
        game.tap("View3_Decorate_Btn_1.png");
        game.wait(1.6);
        game.drag(game.where("View3_Decorate_Object_1.png"), at - Vec2{0, 100}, 0.1);
        return game.sprite("View3_Decorate_Object_1.png");
    }
};

// Ctrl with the mouse gives a second finger, mirrored about where the press began. The two start
// on one point, and turn nothing until they are apart: a straight drag only enlarges the sticker.
TEST_F(Stickers, ACtrlDragWithTheMouseSizesAndTurnsItFromWhereBothFingersAre) {
    SDL_SetModState(KMOD_LCTRL);
    for (const Vec2& way : {Vec2{1, 0}, Vec2{0, 1}}) {
        const Vec2 start = star.position + Vec2{0, 4};
        game.sendMouse(SDL_MOUSEBUTTONDOWN, start);
        game.step();
        for (int pixels = 4; pixels <= 100; pixels += 4) {
            game.sendMouse(SDL_MOUSEMOTION, start + way * static_cast<float>(pixels));
            game.step();
            EXPECT_NEAR(std::remainder(star.rotation, 360), 0, 0.01) << pixels;
        }
        EXPECT_GT(star.scale.x, 1.5f);
        game.sendMouse(SDL_MOUSEBUTTONUP, start + way * 100.0f);
        game.step();
    }

    // A half circle turns it half round.
    const Vec2 centre = star.position + Vec2{0, 4};
    game.sendMouse(SDL_MOUSEBUTTONDOWN, centre);
    game.step();
    for (int degrees = 0; degrees <= 180; degrees += 5) {
        game.sendMouse(SDL_MOUSEMOTION, centre + 60.0f * heading(static_cast<float>(degrees)));
        game.step();
    }
    game.sendMouse(SDL_MOUSEBUTTONUP, centre + Vec2{-60, 0});
    game.step();
    SDL_SetModState(KMOD_NONE);
    EXPECT_NEAR(std::abs(std::remainder(star.rotation, 360)), 180, 6);
}

// A finger that landed beside the star and slid away rests where it is now, and does not join the
// finger that then drags the star.
TEST_F(Stickers, AFingerThatSlidAwayDoesNotJoinThePinch) {
    const Vec2 home = star.position;
    const Vec2 below{home.x, star.boxOnCanvas().origin.y - 40};
    game.down(below, 1);
    game.slide(below - Vec2{0, 180}, 0.3, 1);
    game.down(home);
    game.slide(home + Vec2{15, 0}, 0.2);
    EXPECT_EQ(star.scale.x, 1);
    EXPECT_EQ(star.rotation, 0);
    EXPECT_EQ(star.position.x, home.x + 15);
    game.up();
    game.up(1);
}

// Two fingers that land either side of the star, each beside it, pinch it.
TEST_F(Stickers, TwoFingersEitherSideOfItPinchIt) {
    const Rect box = star.boxOnCanvas();
    const Vec2 left{box.origin.x - 30, box.centre().y};
    const Vec2 right{box.far().x + 30, box.centre().y};
    game.down(left, 0);
    game.down(right, 1);
    game.slideBoth(left - Vec2{40, 0}, right + Vec2{40, 0}, 0.3);
    EXPECT_GT(star.scale.x, 1.2f);
    EXPECT_NEAR(star.rotation, 0, 0.01);
    game.up(0);
    game.up(1);
}

// Delete mode: a second hand that comes to rest on bare glass keeps the crosses out, and the tap on
// a cross deletes. A tap on bare glass ends it.
TEST_F(Stickers, AHandThatRestsKeepsDeleteMode) {
    game.tap({695, 685});
    ASSERT_TRUE(game.sees("close_clip.png"));
    game.down({1010, 60}, kThumb);
    game.wait(0.5);
    EXPECT_TRUE(game.sees("close_clip.png"));
    game.tap(star.position + Vec2{-60, 0});
    game.wait(0.1);
    EXPECT_FALSE(game.sees("View3_Decorate_Object_1.png"));
    game.up(kThumb);

    game.tap("View3_Decorate_Btn_2.png");
    game.wait(2);
    game.tap({695, 685});
    ASSERT_TRUE(game.sees("close_clip.png"));
    game.tap({1010, 60});
    EXPECT_FALSE(game.sees("close_clip.png"));
}

// The toaster's lever is let go with its finger, also after a pull that did not move it: a stroke
// elsewhere later does not pop the toast.
TEST(TheToaster, LetsGoOfItsLeverWhenItsFingerLifts) {
    Game game{"Cooking"};
    game.drag(game.where("CookingViewbread_2.png"), {740, 270}, 0.3);
    game.drag(game.where("CookingViewbread_1.png"), {680, 300}, 0.3);
    game.waitUntil([&] { return game.timesHeard("SWITCH ON THE TOASTER .mp3") > 0; }, "the lever");

    const Rect lever = game.sprite("CookingViewtoster_button.png").boxOnCanvas();
    const Vec2 nearItsTop{lever.centre().x, lever.far().y - 3};
    game.drag(nearItsTop, nearItsTop + Vec2{0, 30}, 0.2);
    game.drag({478, 400}, {478, 10}, 0.4);  // Over the girl, far from the lever.
    EXPECT_EQ(game.timesHeard("toster button tap to bread out.mp3"), 0);

    game.drag(lever.centre(), lever.centre() - Vec2{0, 60}, 0.3);
    EXPECT_EQ(game.timesHeard("toster button tap to bread out.mp3"), 1);
}

}  // namespace
}  // namespace zv

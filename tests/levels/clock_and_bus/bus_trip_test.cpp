/*
 * Plays level 5 by touch, from the map through its five screens to the shape puzzle that opens
 * level 6. The screens must come in a fixed order, so each name is asserted before that screen is
 * finished. The decoration is first played until its done button shows, and then two stickers are
 * handled by hand.
 */
#include "shell/game_state.h"
#include "support/game.h"

namespace zv {
namespace {

/// Enlarges the rocket with two fingers, and throws the cat away.
void editTheStickers(Game& game) {
    const Sprite& rocket = game.sprite("Decoration_View_Use_Sticker_2_5.png");
    game.down(Player::where(rocket));
    game.slide({600, 700}, 0.4);
    game.down({640, 700}, 1);
    // The fingers start 40 apart, at 600 and 640, and end 60 apart, at 600 and 660. 60 / 40 gives
    // the scale of 1.5 expected below.
    game.slide({660, 700}, 0.2, 1);
    game.up(1);
    game.up();
    EXPECT_NEAR(rocket.scale.x, 1.5, 0.01);

    const Sprite& cat = game.sprite("Decoration_View_Use_Sticker_1_1.png");
    game.drag(Player::where(cat), {800, 130}, 0.5);
    game.waitForTouch();
    EXPECT_FALSE(Player::sees(cat));
}

TEST(BusTrip, PlaysFromTheMapIntoThePuzzle) {
    Game game{"Level_screen"};
    game.pickLevel(5);

    for (const char* screen :
         {"View6_Moving_Bus", "View5_Bus_cleaning", "View5_Bus_Innerview", "Hand_wash_view"}) {
        ASSERT_EQ(game.screenName(), screen);
        game.finishScreen();
        EXPECT_THAT(game.loopsPlaying(), IsEmpty()) << "after " << screen;
    }

    ASSERT_EQ(game.screenName(), "Bus_Decoration");
    // The limit of 300 turns keeps a button that fails to appear from hanging the test.
    for (int turns = 0; turns < 300 && !game.sees("Done_Btn.png"); ++turns) game.takeTurn();
    editTheStickers(game);
    EXPECT_EQ(Level_No, 5);
    game.finishScreen();

    EXPECT_EQ(Level_No, 6);
    EXPECT_EQ(Which_Shape, 1);
    EXPECT_THAT(game.noted("screen"),
                ElementsAre("ZNDV_Level_Screen", "ZNDV_Moving_Bus", "ZNDV_Bus_Cleaning",
                            "tarnwelly_View5_Bus_Innerview", "ZNDV_Hand_Wash",
                            "ZNDV_Bus_Decoration", "ZNDV_Shape_Puzzle"));
    EXPECT_THAT(game.noted("host"), Contains("multitouchon"));
    EXPECT_THAT(game.noted("music"), ElementsAre("level screen.mp3"));
}

}  // namespace
}  // namespace zv

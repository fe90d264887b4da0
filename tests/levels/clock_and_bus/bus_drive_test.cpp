/*
 * Lets the bus drive to the garage and checks that it leaves only by the button there, and that
 * the street never shows a gap. The waits choose the moment of the drive that each check sees.
 */
#include "support/game.h"

namespace zv {
namespace {

struct BusDrive : Test {
    BusDrive() { game.open("View6_Moving_Bus"); }

    Game game;
};

TEST_F(BusDrive, StopsAtTheGarageAndGoesOnOnlyByItsButton) {
    game.wait(7.5);
    game.tap({925, 110});
    EXPECT_FALSE(game.sees("setting_next.png"));

    game.waitForTouch();
    game.wait(0.2);
    EXPECT_THAT(game.where("View6_Garage.png"), IsNear(Vec2(700, 415), 0.1));
    EXPECT_THAT(game.noted("sound"),
                ElementsAre("Bus Move.mp3", "Bus Move.mp3", "Bus come & Stop.mp3"));

    const float turned = game.sprite("View6_Bus_Wheel.png").rotation;
    // The second tap and the back key come too late to count: one button sound is heard and the
    // cleaning screen still opens.
    game.tap("setting_next.png");
    game.tap("setting_next.png");
    game.back();
    game.wait(1.9);
    EXPECT_EQ(game.sprite("View6_Bus_Wheel.png").rotation, turned);
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 1);
    game.waitForScreen("View5_Bus_cleaning");
}

TEST_F(BusDrive, TheStreetFillsTheScreenAllTheWay) {
    const auto extent = [this](const char* picture) {
        const std::vector<Sprite*> copies = game.sprites(picture);
        EXPECT_TRUE(copies[0]->box().meets(copies[1]->box()));
        return copies[0]->boxOnCanvas().joined(copies[1]->boxOnCanvas());
    };
    for (const double seconds : {0.1, 8.5}) {
        game.wait(seconds);
        const Rect houses = extent("View6_Building_BG.png");
        const Rect road = extent("View6_Road_BG.png");
        // The houses hold both top corners, the road both bottom ones, and the two meet, so no
        // strip between them is bare.
        EXPECT_TRUE(houses.holds({0, 768}) && houses.holds(kCanvas));
        EXPECT_TRUE(road.holds({0, 0}) && road.holds({1024, 0}));
        EXPECT_TRUE(houses.meets(road));
    }
}

}  // namespace
}  // namespace zv

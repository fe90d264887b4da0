/*
 * Plays all nine levels by touch from the launch, checks after each that no loop is left playing,
 * and then compares the order in which screens were first noted with a fixed list.
 */
#include <set>

#include "support/game.h"

namespace zv {
namespace {

TEST(WholeGame, IsPlayedByTouchFromTheLaunchThroughAllNineLevels) {
    Game game;
    game.playEveryLevel(
        [&](int level) { EXPECT_THAT(game.loopsPlaying(), IsEmpty()) << "after level " << level; });

    Names firstSeen;
    // The map is noted again on each return. The set lets only the first occurrence of a name
    // through, while the vector keeps the order.
    for (std::set<std::string> seen; const std::string& name : game.noted("screen")) {
        if (seen.insert(name).second) firstSeen.push_back(name);
    }
    EXPECT_THAT(
        firstSeen,
        ElementsAre("ZNDV_MAIN_Screen", "ZNDV_Level_Screen", "ZNDV_View1_Bag", "ZNDV_Bag_Pack",
                    "ZNDV_Bag_Decoration", "ZNDV_Drawing_View", "ZNDV_View2_Clock",
                    "ZNDV_Moving_Bus", "ZNDV_Bus_Cleaning", "tarnwelly_View5_Bus_Innerview",
                    "ZNDV_Hand_Wash", "ZNDV_Bus_Decoration", "ZNDV_Shape_Puzzle",
                    "ZNDV_View5_Dressup", "ZNDV_Math_View", "ZNDV_Cooking_View"));
}

}  // namespace
}  // namespace zv

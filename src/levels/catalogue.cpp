/*
 * Holds one fixed table of the screens and derives the map's level table from it. The order of the
 * rows matters: levelTable gives a level the first screen listed for it, so moving a row can
 * change where that level starts.
 */
#include "levels/catalogue.h"

#include "levels/bag_and_colouring/bag_decorating.h"
#include "levels/bag_and_colouring/bag_packing.h"
#include "levels/bag_and_colouring/colouring.h"
#include "levels/bag_and_colouring/pens.h"
#include "levels/classroom_and_lunch/dress_up.h"
#include "levels/classroom_and_lunch/lunch/cooking.h"
#include "levels/classroom_and_lunch/maths_board.h"
#include "levels/classroom_and_lunch/shape_puzzle.h"
#include "levels/clock_and_bus/bus_decoration.h"
#include "levels/clock_and_bus/bus_drive.h"
#include "levels/clock_and_bus/bus_interior.h"
#include "levels/clock_and_bus/bus_wash.h"
#include "levels/clock_and_bus/clock.h"
#include "levels/clock_and_bus/hand_washing.h"
#include "levels/clock_and_bus/hand_washing_still.h"
#include "shell/level_map.h"
#include "shell/splash.h"
#include "shell/title.h"

namespace zv {
namespace {

// Takes the address of the screen's static scene function without calling it, so building the
// table creates no screen.
template <class T>
constexpr ScreenEntry entry(std::string_view name, int level) {
    return {name, &typeid(T), &T::scene, level};
}

// clang-format off
constexpr std::array kScreens{
    entry<SplashScreen>("SplashScreen", 0),
    entry<MainScreen>("MainScreen", 0),
    entry<Level_screen>("Level_screen", 0),
    entry<View1_Bag>("View1_Bag", 1),
    entry<View3_Bag_Pack>("View3_Bag_Pack", 2),
    entry<View3_Bag_Decoration>("View3_Bag_Decoration", 2),
    entry<Drawing_view>("Drawing_view", 3),
    entry<View2_Clock>("View2_Clock", 4),
    entry<View6_Moving_Bus>("View6_Moving_Bus", 5),
    entry<View5_Bus_cleaning>("View5_Bus_cleaning", 5),
    entry<View5_Bus_Innerview>("View5_Bus_Innerview", 5),
    entry<Hand_wash_view>("Hand_wash_view", 5),
    entry<Bus_Decoration>("Bus_Decoration", 5),
    entry<View6_Hand_Wash>("View6_Hand_Wash", 5),
    entry<View4_Shape_Puzzle>("View4_Shape_Puzzle", 6),
    entry<View5_DressUp>("View5_DressUp", 7),
    entry<View7_Math_View>("View7_Math_View", 8),
    entry<Cooking>("Cooking", 9),
};
// clang-format on

}  // namespace

// The span views a static array, so callers may keep it for as long as the program runs.
std::span<const ScreenEntry> allScreens() { return kScreens; }

// Level 0 is skipped, since its index would be -1. Level 5 has six rows: View6_Moving_Bus comes
// first and fills index 4, and the other five find that place taken.
LevelTable levelTable() {
    LevelTable table;
    for (const ScreenEntry& screen : kScreens) {
        if (screen.level > 0 && !table.at(screen.level - 1))
            table.at(screen.level - 1) = screen.scene;
    }
    return table;
}

}  // namespace zv

// A child's other hand touches the screen all the time. Where it lands on nothing, it changes
// nothing: what the first hand carries still goes with it, to where it belongs.

#include "engine/scene/director.h"
#include "support/game.h"

namespace zv {
namespace {

constexpr int kOtherHand = 7;

struct Table {
    std::string_view screen;
    Vec2 bare;  // Nothing is there at any stage.
};

constexpr Table kTables[]{
    {"View1_Bag", {700, 700}},
    {"View3_Bag_Pack", {990, 15}},
    {"Drawing_view", {990, 15}},
    {"View2_Clock", {990, 15}},
    {"View5_Bus_cleaning", {990, 15}},
    {"View5_Bus_Innerview", {990, 15}},
    {"Hand_wash_view", {990, 15}},
    {"View4_Shape_Puzzle", {990, 15}},
    {"Cooking", {990, 15}},
};

void PrintTo(const Table& table, std::ostream* out) { *out << table.screen; }

/// All that the screen did, played to its end. With `otherHand`, a second finger taps there
/// again and again while the first is down.
Names played(std::string_view screen, std::optional<Vec2> otherHand) {
    Game game{HeadlessOptions{.seed = 3}};
    game.open(screen);
    int taps = 0;
    if (otherHand) {
        game.afterEachStep.push_back([&taps, at = *otherHand, frame = 0]() mutable {
            Input& input = director().input();
            if (!input.isDown(0) && !input.isDown(kOtherHand)) return;
            if (++frame % 20 == 5) input.down(kOtherHand, at);
            if (frame % 20 == 10) {
                input.up(kOtherHand);
                ++taps;
            }
        });
    }
    game.finishScreen();
    if (otherHand) EXPECT_GT(taps, 2) << "the other hand hardly touched the screen";

    Names heard;
    for (const auto& [seconds, kind, value] : game.events)
        heard.push_back(fmt::format("{:.3f} {} {}", seconds, kind, value));
    return heard;
}

struct OtherHand : TestWithParam<Table> {};

TEST_P(OtherHand, TappingTheTableInMidCarryChangesNothing) {
    const auto& [screen, bare] = GetParam();
    EXPECT_EQ(played(screen, bare), played(screen, std::nullopt));
}

INSTANTIATE_TEST_SUITE_P(, OtherHand, ValuesIn(kTables),
                         [](const auto& info) { return std::string{info.param.screen}; });

}  // namespace
}  // namespace zv

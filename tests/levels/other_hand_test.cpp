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
        game.afterEachStep.push_back([&game, &taps, at = *otherHand, frame = 0]() mutable {
            const Input& input = director().input();
            if (!input.isDown(0) && !input.isDown(kOtherHand)) return;
            if (++frame % 20 == 5) game.sendFinger(SDL_FINGERDOWN, at, kOtherHand);
            if (frame % 20 == 10) {
                game.sendFinger(SDL_FINGERUP, at, kOtherHand);
                ++taps;
            }
        });
    }
    game.finishScreen();
    if (otherHand) {
        EXPECT_GT(taps, 2) << "the other hand hardly touched the screen";
    }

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

// A child holds the device with one hand and plays with the other. The thumb rests on the glass
// from the title on, before any screen has asked for more than one finger.
TEST(ARestingThumb, LeavesTheTitleTheMapAndThePensToTheOtherHand) {
    Game game{HeadlessOptions{}};
    const auto withThumbAt = [&](Vec2 bare, const std::function<void()>& play) {
        game.waitUntil([&] { return game.screen() != nullptr; }, "the fade");
        game.waitForTouch();
        game.down(bare, kOtherHand);
        play();
        game.up(kOtherHand);
    };
    withThumbAt({1000, 20}, [&] {
        game.tap("Main_Play.png");
        game.waitForScreen("Level_screen");
    });
    withThumbAt({1000, 20}, [&] { game.pickLevel(1); });
    withThumbAt({700, 700}, [&] {
        game.drag(game.where("View1_Pen1.png"), {254, 365}, 0.3);
        EXPECT_EQ(game.timesHeard("put sound.mp3"), 1);
    });
    EXPECT_THAT(game.noted("host"), Not(Contains("multitouchon")));
}

}  // namespace
}  // namespace zv

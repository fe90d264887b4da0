// A small child presses everything. Whatever mess that leaves, the level can still be finished.

#include "engine/core/random.h"
#include "shell/host_notices.h"
#include "support/game.h"

namespace zv {
namespace {

// Keeps the screens that belong to a level. The names serve both as the screens to open and as the
// names of the tests.
std::vector<std::string_view> activities() {
    std::vector<std::string_view> names;
    for (const ScreenEntry& screen : allScreens()) {
        if (screen.level > 0) names.push_back(screen.name);
    }
    return names;
}

/// Bouts of mischief between sensible moves, so that the late stages get their share.
void makeAMess(Game& game, std::string_view screen) {
    // Plays 1 to 24 bouts, but stops as soon as the mischief or a sensible move has led to another
    // screen.
    for (int bouts = 1 + randomBelow(24); bouts > 0 && game.screenName() == screen; --bouts) {
        const bool isSqueezed = randomBelow(6) == 0;
        if (isSqueezed) AndroidJNI::ScaleMyView(randomBelow(2) == 0 ? "-81" : "79");
        game.monkey(randomBetween(0.3f, 3), Headless::Mishaps::Too);
        if (randomBelow(60) == 0) game.back();
        // The squeeze is undone before the sensible moves, so only the mischief happens on a
        // squeezed screen.
        if (isSqueezed) {
            AndroidJNI::ScaleMyView("99");
            game.wait(0.6);
        }
        for (int turns = randomBelow(8); turns > 0; --turns) game.takeTurn();
    }
}

struct NoDeadEnds : TestWithParam<std::string_view> {};

TEST_P(NoDeadEnds, AfterAnyMess) {
    // A fresh game for every seed keeps one mess from leaking into the next, and the trace names
    // the seed to repeat.
    for (std::uint32_t seed = 1; seed <= messSeeds(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Game game{HeadlessOptions{.seed = seed}};
        game.open(GetParam());
        game.wait(2);
        makeAMess(game, GetParam());

        // The mess may already have left the screen, by the back key for one, and then there is
        // nothing here to finish.
        if (game.screenName() == GetParam() && Player::canPlay(GetParam())) {
            EXPECT_NO_THROW(game.finishScreen());
        }
        game.wait(3);
        if (game.screenName() == GetParam() && game.isInvitedBack()) {
            EXPECT_TRUE(game.sees("Setting_setting.png")) << "the panel is hidden for good";
        }
        // A loop may rightly play while an activity is under way, so silence is demanded only once
        // the screen has been left or invites the child back.
        if (game.screenName() != GetParam() || game.isInvitedBack()) {
            EXPECT_THAT(game.loopsPlaying(), IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, NoDeadEnds, ValuesIn(activities()),
                         [](const auto& info) { return std::string{info.param}; });

}  // namespace
}  // namespace zv

// The desktop draws only what has changed since the last frame, on its window where that is shown
// a part at a time, or else into a picture that it keeps. Played by touch through every level,
// every frame is drawn so, and one in ten must be the frame drawn whole, to the byte.

#include <ranges>

#include "engine/render/renderer.h"
#include "shell/host_notices.h"
#include "support/game.h"

namespace zv {
namespace {

/// Draws every frame by changes, as the desktop does, and one in a few whole as well, until the
/// first in which the two differ. A part left out stays wrong until something is drawn there again.
struct BothWays {
    static constexpr int kFramesAWholeOne = 10;

    BothWays(Game& game, bool isOnSurface) : game(game) {
        renderer().keepOnSurface(isOnSurface);
        // Within bars, as in a window of another shape; and smaller, so that it costs less.
        game.setViewport({{100, 60}, kCanvas / 2.0f});
        game.afterEachStep.emplace_back([this] { compare(); });
    }

    void compare() {
        if (difference) return;
        drawn += game.drawChanges();
        if (++frames % kFramesAWholeOne != 0) return;
        const Image kept = game.keptFrame();
        // Into the same picture, which holds the same frame from then on if all is well.
        game.forgetKept();
        game.drawChanges();
        const Image whole = game.keptFrame();
        if (kept.pixels == whole.pixels) return;

        const auto differing =
            std::ranges::count_if(std::views::iota(std::size_t{0}, whole.pixels.size()),
                                  [&](std::size_t i) { return kept.pixels[i] != whole.pixels[i]; });
        difference = fmt::format("{} pixels differ at {:.2f} s on {}", differing, game.now(),
                                 game.screenName());
        for (std::size_t i = 0, shown = 0; i < whole.pixels.size() && shown < 10; ++i) {
            if (kept.pixels[i] == whole.pixels[i]) continue;
            ++shown;
            *difference +=
                fmt::format("\n  at {} {}: kept {} {} {} {}, whole {} {} {} {}", i % whole.size.x,
                            i / whole.size.x, kept.pixels[i].r, kept.pixels[i].g, kept.pixels[i].b,
                            kept.pixels[i].a, whole.pixels[i].r, whole.pixels[i].g,
                            whole.pixels[i].b, whole.pixels[i].a);
        }
    }

    Game& game;
    int frames = 0;
    double drawn = 0;  // In windows.
    std::optional<std::string> difference;
};

std::vector<int> levels() { return {1, 2, 3, 4, 5, 6, 7, 8, 9}; }

struct DrawingByChanges : TestWithParam<int> {};

TEST_P(DrawingByChanges, GivesTheFrameDrawnWholeThroughTheLevelPlayedByTouch) {
    Game game{"Level_screen"};
    // The levels take turns, as each holds other pictures.
    BothWays bothWays{game, GetParam() % 2 == 0};
    game.pickLevel(GetParam());
    if (GetParam() == 3) {
        // The host squeezes the screen and lets it go again, while the brush is at work.
        game.wait(4);
        AndroidJNI::ScaleMyView("-80");
        game.wait(1);
        AndroidJNI::ScaleMyView("100");
    }
    game.finishLevel();
    game.wait(1);

    EXPECT_EQ(bothWays.difference, std::nullopt);
    EXPECT_GT(bothWays.frames, 600);
    EXPECT_LT(bothWays.drawn, bothWays.frames) << "every frame was drawn whole";
}

INSTANTIATE_TEST_SUITE_P(, DrawingByChanges, ValuesIn(levels()),
                         [](const auto& info) { return fmt::format("Level{}", info.param); });

}  // namespace
}  // namespace zv

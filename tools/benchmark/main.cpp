// What each screen costs at its busiest, beside the floor: three blended full-screen layers on the
// same GL. Every screen is played to its end by touch, and measured on the way. At rest, waiting
// for the child, it is drawn as the desktop draws it: only where it changed.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "hosts/window/gl_window.h"
#include "players/player.h"

namespace zv {
namespace {

double wallMilliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}
        .count();
}

/// Until the GPU has done all that it was asked.
double millisecondsOf(const std::function<void()>& work) {
    return wallMilliseconds([&] {
        work();
        glFinish();
    });
}

/// The best of a few tries leaves out what else the machine was doing.
double drawTime(Headless& game, int tries) {
    double best = INFINITY;
    for (int i = 0; i < tries; ++i) best = std::min(best, millisecondsOf([&] { game.draw(); }));
    return best;
}

double floorTime() {
    static const double time = [] {
        Headless game;
        const ScenePtr scene = std::make_shared<Scene>();
        for (int i = 0; i < 3; ++i) scene->addSprite("splash_tovaluk.png", kCentre)->opacity = 128;
        director().replaceScene(scene);
        game.step();
        return drawTime(game, 200);
    }();
    return time;
}

/// The desktop game compares its folder with the bake's list before its window opens.
void measureAssetCheck(benchmark::State& state) {
    const std::string folder = findAssetFolder();
    for ([[maybe_unused]] auto once : state) {
        double best = INFINITY;
        for (int i = 0; i < 20; ++i)
            best = std::min(best, wallMilliseconds([&] { assetFolderProblem(folder); }));
        state.SetIterationTime(best / 1000);
    }
}

void measureFloor(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) state.SetIterationTime(floorTime() / 1000);
}

/// From a cold texture cache to its first frame, which is when its pictures are read.
double buildTime(const ScreenEntry& screen) {
    double best = INFINITY;
    for (int tries = 0; tries < 3; ++tries) {
        Headless game;
        game.draw();
        director().replaceScene(std::make_shared<Scene>());
        game.step();
        best = std::min(best, millisecondsOf([&] {
                            game.open(screen.name);
                            game.draw();
                        }));
    }
    return best;
}

struct Busiest {
    double logic = 0;  // The mean of the busiest second.
    double slowestStep = 0;
    double frame = 0;
    int drawCalls = 0;
};

Busiest playThrough(const ScreenEntry& screen) {
    constexpr std::size_t kStepsBetweenDraws = 10;

    Player player;
    player.open(screen.name);
    Busiest busiest;
    std::vector<double> logic;
    player.afterEachStep.emplace_back([&] {
        if (player.screenName() != screen.name) return;
        logic.push_back(player.lastStepTook.count() * 1000);
        if (logic.size() % kStepsBetweenDraws != 0) return;

        const int callsBefore = renderer().drawCalls();
        const double once = drawTime(player, 1);
        busiest.drawCalls = std::max(busiest.drawCalls, renderer().drawCalls() - callsBefore);
        if (once > busiest.frame) busiest.frame = std::max(busiest.frame, drawTime(player, 8));
    });
    if (Player::canPlay(screen.name)) player.finishScreen();
    player.wait(Player::canPlay(screen.name) ? 3 : 10);

    // A step that plays a sound for the first time also decodes it, which takes a millisecond or
    // so.
    constexpr int kStepsInASecond = 60;
    for (auto from = logic.begin(); from != logic.end(); ++from) {
        const auto to = from + std::min<std::ptrdiff_t>(kStepsInASecond, logic.end() - from);
        busiest.logic = std::max(busiest.logic, std::reduce(from, to) / kStepsInASecond);
    }
    busiest.slowestStep = std::ranges::max(logic);
    return busiest;
}

/// A screen that waits for the child, drawn as the desktop draws it: only what changed.
struct AtRest {
    double drawn = 0;    // The share of the window, in a frame.
    double unshown = 0;  // The share of the frames, in which nothing changed.
};

AtRest restingOn(const ScreenEntry& screen) {
    constexpr int kFrames = 300;
    Player player;
    player.open(screen.name);
    player.waitForTouch();
    player.wait(2);  // Until what comes in at the start has come.
    player.drawChanges();

    AtRest rest;
    for (int frame = 0; frame < kFrames; ++frame) {
        player.step();
        const float drawn = player.drawChanges();
        rest.drawn += drawn / kFrames;
        rest.unshown += drawn == 0 ? 1.0 / kFrames : 0;
    }
    return rest;
}

void measureScreen(benchmark::State& state, const ScreenEntry& screen) {
    for ([[maybe_unused]] auto once : state) {
        const double floor = floorTime();
        const double build = buildTime(screen);
        const Busiest busiest = playThrough(screen);
        const AtRest rest = restingOn(screen);
        state.SetIterationTime(busiest.frame / 1000);
        state.SetLabel(fmt::format(
            "frame {:.1f} floors, {:2} draw calls | logic {:.3f} ms, {:.2f} floors, slowest "
            "{:4.1f} "
            "ms | build {:2.0f} ms, {:4.1f} floors | at rest {:4.1f} % drawn, {:3.0f} % unshown",
            busiest.frame / floor, busiest.drawCalls, busiest.logic, busiest.logic / floor,
            busiest.slowestStep, build, build / floor, rest.drawn * 100, rest.unshown * 100));
    }
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    const auto once = [](benchmark::internal::Benchmark* measurement) {
        measurement->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("floor", zv::measureFloor));
    once(benchmark::RegisterBenchmark("AssetCheck", zv::measureAssetCheck));
    for (const zv::ScreenEntry& screen : zv::allScreens()) {
        once(benchmark::RegisterBenchmark(std::string{screen.name}.c_str(), zv::measureScreen,
                                          screen));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}

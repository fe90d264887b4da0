// What each screen costs, drawn as the desktop draws it: only what changed, shown in the window.
// Beside it, the same frames drawn whole, as a window does that draws every frame afresh.
//
// Every screen is played to its end by touch twice, once each way: the game plays alike each time,
// so the two are held against each other frame by frame. Times are CPU time of the drawing thread,
// with the software renderer drawing in that thread: on a machine without a graphics card, that is
// what a frame costs.
//
// Last, the real game is started under a virtual X server and left on its title, beside a window
// that shows one picture of its size each frame: the least that any game drawing every frame pays.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "hosts/headless/temporary_folder.h"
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

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Until the renderer has done all that it was asked.
double cpuMilliseconds(const std::function<void()>& work) {
    const double start = threadMilliseconds();
    work();
    glFinish();
    return threadMilliseconds() - start;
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

/// From a cold texture cache to its first frame, which is when its pictures are read.
double buildTime(const ScreenEntry& screen) {
    double best = INFINITY;
    for (int tries = 0; tries < 3; ++tries) {
        Headless game;
        game.draw();
        director().replaceScene(std::make_shared<Scene>());
        game.step();
        best = std::min(best, cpuMilliseconds([&] {
                            game.open(screen.name);
                            game.draw();
                        }));
    }
    return best;
}

/// One in this many frames is drawn whole as well.
constexpr std::size_t kFramesAWholeOne = 10;

/// A screen's frames, each drawn as the desktop draws it under X, where its window can be shown a
/// part at a time; and one in ten drawn whole as well, which is what a window costs that draws
/// every frame afresh.
struct Frames {
    std::vector<double> byChanges;   // Milliseconds, of every frame.
    std::vector<double> whole;       // Of every tenth,
    std::vector<bool> readPictures;  // which read a picture: that costs the same either way,
    std::vector<std::size_t> parts;  // and the parts that were drawn of it,
    std::vector<float> drawn;        // and their share of the window.
    std::size_t unlike = 0;          // Tenths whose two pictures differ.
};

/// As the eye sees it: a window has no alpha.
std::size_t hashOf(Image image) {
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    const auto* bytes = reinterpret_cast<const char*>(image.pixels.data());
    return std::hash<std::string_view>{}({bytes, image.pixels.size() * sizeof(Pixel)});
}

void drawFrame(Player& player, std::size_t frame, Frames& frames) {
    const std::uint64_t made = Texture::made();
    float drawn = 0;
    // Where nothing changed, the desktop shows nothing.
    frames.byChanges.push_back(cpuMilliseconds([&] {
        drawn = player.drawChanges();
        if (drawn > 0) player.showKept();
    }));
    if (frame % kFramesAWholeOne != 0) return;

    frames.parts.push_back(drawn > 0 ? renderer().drawnParts().size() : 0);
    frames.drawn.push_back(drawn);
    const std::size_t kept = hashOf(player.keptFrame());
    // A frame drawn whole can be drawn again as it was: the mean of a few evens out what else the
    // machine was doing. Where the frame by changes drew all of the window, it did the same
    // whatever was kept before, so it is drawn again too, taking turns with the whole draws: the
    // pictures are then as fresh in the cache for either.
    const bool isAll = drawn >= 1;
    constexpr int kTries = 3;
    double whole = 0;
    double byChanges = frames.byChanges.back() / kTries;
    for (int i = 0; i < kTries; ++i) {
        whole += cpuMilliseconds([&] { player.draw(); }) / kTries;
        if (!isAll || i == kTries - 1) continue;
        byChanges += cpuMilliseconds([&] {
                         player.forgetKept();
                         player.drawChanges();
                     }) /
                     kTries;
    }
    if (isAll) frames.byChanges.back() = byChanges;
    frames.whole.push_back(whole);
    frames.readPictures.push_back(Texture::made() != made);
    if (hashOf(renderer().readFrame()) != kept) ++frames.unlike;

    // Drawn whole over it, the frame kept on the surface is lost: it is kept again, as it was, and
    // before the next frame is timed.
    player.forgetKept();
    player.drawChanges();
    glFinish();
}

/// Keeps the frames on the surface, as the desktop does under X. The software renderer makes its
/// code for each way of drawing the first time that it draws so, which can take longer than the
/// frame: each way is drawn once before a screen is measured, so that the frame that happens to
/// draw so first is not charged with it.
void drawAsTheDesktop() {
    renderer().keepOnSurface(true);
    const std::shared_ptr<Texture> picture = textures().get("splash_tovaluk.png");
    const auto drawEachWay = [&] {
        for (const Blend blend :
             {Blend{}, Blend{BlendFactor::One, BlendFactor::Zero}, kEraseBox, kEraseShape}) {
            for (const bool isClipped : {false, true}) {
                (isClipped ? glEnable : glDisable)(GL_SCISSOR_TEST);
                glScissor(0, 0, 16, 16);
                glClear(GL_COLOR_BUFFER_BIT);
                for (const float opacity : {0.5f, 1.0f}) {
                    renderer().draw(picture, {{}, picture->size()}, Transform{1},
                                    {1, 1, 1, opacity}, blend);
                    renderer().flush();
                }
            }
        }
        glDisable(GL_SCISSOR_TEST);
    };
    Canvas canvas{{64, 64}};
    canvas.paint(drawEachWay);
    renderer().beginFrame({{}, kCanvas});
    drawEachWay();
    glFinish();
}

/// A screen played to its end, and then left waiting for the child.
struct Playing {
    Frames played;
    Frames resting;
    double logic = 0;  // The mean of the busiest second, in milliseconds.
    double slowestStep = 0;
};

Playing play(const ScreenEntry& screen) {
    Playing playing;
    std::vector<double> logic;
    {
        Player player;
        drawAsTheDesktop();
        player.open(screen.name);
        std::size_t frame = 0;
        player.afterEachStep.emplace_back([&] {
            if (player.screenName() == screen.name)
                logic.push_back(player.lastStepTook.count() * 1e3);
            drawFrame(player, frame++, playing.played);
        });
        if (Player::canPlay(screen.name)) player.finishScreen();
        player.wait(Player::canPlay(screen.name) ? 3 : 10);
    }
    {
        constexpr std::size_t kFrames = 300;
        Player player;
        drawAsTheDesktop();
        player.open(screen.name);
        player.waitForTouch();
        player.wait(2);  // Until what comes in at the start has come.
        player.drawChanges();
        for (std::size_t frame = 0; frame < kFrames; ++frame) {
            player.step();
            drawFrame(player, frame, playing.resting);
        }
    }

    // A step that plays a sound for the first time also decodes it, which takes a millisecond or
    // so.
    constexpr int kStepsInASecond = 60;
    for (auto from = logic.begin(); from != logic.end(); ++from) {
        const auto to = from + std::min<std::ptrdiff_t>(kStepsInASecond, logic.end() - from);
        playing.logic = std::max(playing.logic, std::reduce(from, to) / kStepsInASecond);
    }
    playing.slowestStep = logic.empty() ? 0 : std::ranges::max(logic);
    return playing;
}

double mean(const std::vector<double>& values) {
    return values.empty()
               ? 0
               : std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// Frames' milliseconds, each way.
struct Sums {
    double byChanges = 0;
    double whole = 0;
    std::size_t frames = 0;

    Sums& operator+=(const Sums& other) {
        byChanges += other.byChanges;
        whole += other.whole;
        frames += other.frames;
        return *this;
    }
    double ratio() const { return byChanges / whole; }
};

/// Of every frame played, the one in ten drawn whole standing for those around it.
Sums playedOf(const Frames& played) {
    const auto frames = static_cast<double>(played.byChanges.size());
    return {mean(played.byChanges) * frames, mean(played.whole) * frames, played.byChanges.size()};
}

/// Of the tenths that drew all of the window, and read no picture. There both ways draw alike, and
/// one frame cannot tell them apart from what else the machine was doing: many can.
Sums allOfTheWindowOf(const Frames& played) {
    Sums all;
    for (std::size_t i = 0; i < played.whole.size(); ++i) {
        if (played.drawn[i] < 1 || played.readPictures[i]) continue;
        all += {played.byChanges[i * kFramesAWholeOne], played.whole[i], 1};
    }
    return all;
}

/// Of every screen.
Sums playthrough;
Sums playthroughAllOfTheWindow;

/// The busiest frame drawn by changes, of the tenths that read no picture either time. It is
/// chosen on one playing and measured on the other: the dearest of many measures is dear by
/// chance as well.
std::optional<std::size_t> busiestTenth(const Frames& chosen, const Frames& measured) {
    std::optional<std::size_t> busiest;
    for (std::size_t i = 0; i < chosen.whole.size(); ++i) {
        if (chosen.readPictures[i] || measured.readPictures[i]) continue;
        const double cost = chosen.byChanges[i * kFramesAWholeOne];
        if (!busiest || cost > chosen.byChanges[*busiest * kFramesAWholeOne]) busiest = i;
    }
    return busiest;
}

void measureScreen(benchmark::State& state, const ScreenEntry& screen) {
    for ([[maybe_unused]] auto once : state) {
        const double build = buildTime(screen);
        const Playing first = play(screen);
        const Playing second = play(screen);
        const Frames& played = second.played;
        const Frames& resting = second.resting;
        if (first.played.byChanges.size() != played.byChanges.size()) {
            state.SkipWithError("the screen was not played alike both times");
            continue;
        }
        if (played.unlike + resting.unlike > 0) {
            state.SkipWithError(fmt::format("{} frames drawn by changes are not the whole frame",
                                            played.unlike + resting.unlike)
                                    .c_str());
        }

        const std::size_t busiest = busiestTenth(first.played, played).value_or(0);
        const double busy = played.byChanges[busiest * kFramesAWholeOne];
        const Sums sums = playedOf(played);
        const Sums all = allOfTheWindowOf(played);
        playthrough += sums;
        playthroughAllOfTheWindow += all;

        state.SetIterationTime(busy / 1000);
        state.counters["busy"] = busy;
        state.counters["parts"] = static_cast<double>(played.parts[busiest]);
        state.counters["drawn %"] = played.drawn[busiest] * 100;
        state.counters["whole"] = played.whole[busiest];
        state.counters["busy/whole"] = busy / played.whole[busiest];
        state.counters["rest"] = mean(resting.byChanges);
        state.counters["whole "] = mean(resting.whole);
        state.counters["rest/whole"] = mean(resting.byChanges) / mean(resting.whole);
        state.counters["played/whole"] = sums.ratio();
        state.counters["alls"] = static_cast<double>(all.frames);
        if (all.frames > 0) state.counters["alls/whole"] = all.ratio();
        state.SetLabel(fmt::format("logic {:.3f} ms, slowest {:4.1f} ms | build {:3.0f} ms",
                                   first.logic, first.slowestStep, build));
    }
}

void measurePlaythrough(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        state.SetIterationTime(playthrough.byChanges / 1000);
        state.counters["by changes s"] = playthrough.byChanges / 1000;
        state.counters["whole s"] = playthrough.whole / 1000;
        state.counters["ratio"] = playthrough.ratio();
        state.counters["alls"] = static_cast<double>(playthroughAllOfTheWindow.frames);
        state.counters["alls/whole"] = playthroughAllOfTheWindow.ratio();
    }
}

// The desktop at rest, under a virtual X server.

constexpr const char* kOnePicture = "--one-picture-window";

/// Shows one picture of the window's size each frame, and nothing else, until it is stopped.
int showOnePicture() {
    GlWindow window{0};
    Renderer drawing;
    const Pixels size = window.pixelSize();
    const auto picture = std::make_shared<Texture>("picture", size, [size](Image& image) {
        image = Image{size};
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = Pixel(i % 256, i / static_cast<std::size_t>(size.x) % 256, 128, 255);
    });
    for (auto frame = std::chrono::steady_clock::now();;
         frame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             std::chrono::duration<double>{Director::kStepSeconds})) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        drawing.beginFrame({{}, size});
        drawing.draw(picture, {{}, size}, Transform{1}, Rgba{1});
        drawing.flush();
        SDL_GL_SwapWindow(window.sdl());
        std::this_thread::sleep_until(frame);
    }
}

/// As this program was started.
std::vector<std::string> startingEnvironment;

class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::vector<std::string>& settings) {
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // Not this program's own, which has been told to draw without a window.
        std::vector<std::string> environment{settings};
        environment.insert(environment.end(), startingEnvironment.begin(),
                           startingEnvironment.end());
        std::vector<char*> envp;
        envp.reserve(environment.size() + 1);
        for (std::string& setting : environment) envp.push_back(setting.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
            throw std::runtime_error{"cannot start " + arguments[0]};
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    /// User and system time, from its start.
    double cpuSeconds() const {
        std::ifstream stat{fmt::format("/proc/{}/stat", pid_)};
        std::string text{std::istreambuf_iterator<char>{stat}, {}};
        std::istringstream fields{text.substr(text.rfind(')') + 2)};
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i >= 14) ticks += std::stod(field);
        }
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// The most memory that it has held, in megabytes.
    double peakMegabytes() const {
        std::ifstream status{fmt::format("/proc/{}/status", pid_)};
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

private:
    pid_t pid_ = 0;
};

/// What a program costs in this many seconds, after the given ones to settle.
struct AtRest {
    double cpu = 0;
    double peak = 0;
};

AtRest costOf(const std::vector<std::string>& arguments, const std::vector<std::string>& settings,
              double settle, double seconds) {
    const Process process{arguments, settings};
    std::this_thread::sleep_for(std::chrono::duration<double>{settle});
    const double before = process.cpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>{seconds});
    return {process.cpuSeconds() - before, process.peakMegabytes()};
}

void measureTitleUnderX(benchmark::State& state) try {
    constexpr int kRuns = 3;
    constexpr double kSeconds = 10;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for ([[maybe_unused]] auto once : state) {
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0) throw std::runtime_error{"no pipe"};
        const Process server{{"/usr/bin/Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen",
                              "0", "1280x1024x24", "-nolisten", "tcp"},
                             {}};
        close(pipe[1]);
        std::string display;
        for (char digit = 0; read(pipe[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(pipe[0]);
        if (display.empty()) {
            state.SkipWithError("Xvfb did not start");
            continue;
        }

        const TemporaryFolder data;
        // Each uses the software renderer's threads, as it would on the desktop.
        const std::vector<std::string> settings{"DISPLAY=:" + display, "SDL_AUDIODRIVER=dummy",
                                                "XDG_DATA_HOME=" + data.path()};
        double game = 0;
        double window = 0;
        AtRest title;
        for (int run = 0; run < kRuns; ++run) {
            title = costOf({folder / "zandorvy"}, settings, 8, kSeconds);
            game += title.cpu / kRuns;
            window +=
                costOf({folder / "benchmark", kOnePicture}, settings, 2, kSeconds).cpu / kRuns;
        }
        state.SetIterationTime(game / kSeconds);
        state.counters["title s"] = game;
        state.counters["one picture s"] = window;
        state.counters["ratio"] = game / window;
        state.counters["title MB"] = title.peak;
    }
} catch (const std::runtime_error& problem) {
    state.SkipWithError(problem.what());
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == std::string_view{zv::kOnePicture}) return zv::showOnePicture();
    for (char** setting = environ; *setting; ++setting)
        zv::startingEnvironment.emplace_back(*setting);

    // The software renderer draws in the thread that asks it, so that thread's time is the cost.
    setenv("LP_NUM_THREADS", "0", 1);
    const auto once = [](benchmark::internal::Benchmark* measurement) {
        measurement->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    once(benchmark::RegisterBenchmark("AssetCheck", zv::measureAssetCheck));
    for (const zv::ScreenEntry& screen : zv::allScreens()) {
        once(benchmark::RegisterBenchmark(std::string{screen.name}.c_str(), zv::measureScreen,
                                          screen));
    }
    once(benchmark::RegisterBenchmark("Playthrough", zv::measurePlaythrough));
    once(benchmark::RegisterBenchmark("TitleAtRestUnderX", zv::measureTitleUnderX));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}

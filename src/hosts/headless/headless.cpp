/*
 * Runs the game on a hidden window and a simulated clock, which is a count of fixed steps.
 * Gestures are built from single finger events, each sent through the same kind of pointer that a
 * window host uses and mostly followed by one step. What the game asks of its host is recorded as
 * events stamped with the simulated time. The window, the game state and the random seed belong to
 * the process, so constructing another game resets the state and the seed for all.
 */
#include "hosts/headless/headless.h"

#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "hosts/window/gl_window.h"
#include "shell/game_state.h"

namespace zv {
namespace {

/// One for all the games of a process, because starting GL is slow.
GlWindow& offscreenWindow() {
    static GlWindow window = [] {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events.
        // TemporaryFolder takes over only signals still at their default action, so it could then
        // not clean up on these.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return GlWindow{SDL_WINDOW_HIDDEN};
    }();
    return window;
}

// Runs while the engine's constructor arguments are evaluated, so the window, fresh state and seed
// are there before the engine is. It may fill `temporary` only because that member is declared,
// and so constructed, before the engine.
Folders prepare(const HeadlessOptions& options, std::optional<TemporaryFolder>& temporary) {
    offscreenWindow();
    resetGameState();
    seedRandom(options.seed);
    if (options.dataFolder.empty()) temporary.emplace();
    return {options.assetFolder.empty() ? findAssetFolder() : options.assetFolder,
            temporary ? temporary->path() : options.dataFolder};
}

/// Fingers are told to the pointer as fractions of this, on the canvas whatever part of the window
/// is drawn on. A power of two divides exactly, so a point reaches the game as the test gave it.
constexpr float kFingerScale = 1024;

// Rounds to the nearest step: less than half a step gives 0, so a short wait may not step at all.
long stepsIn(double seconds) { return std::lround(seconds / Director::kStepSeconds); }

}  // namespace

Headless::Headless(HeadlessOptions options)
    : options_(std::move(options)),
      game_(levelTable()),
      engine_(*this, game_, prepare(options_, temporary_)),
      pointer_(director().input(), [](Vec2 place) { return place * kFingerScale; }) {
    engine_.surfaceCreated(kCanvas);
}

// Multiplied from the count, not summed step by step, so rounding errors do not pile up.
double Headless::now() const { return static_cast<double>(steps_) * Director::kStepSeconds; }

void Headless::step() {
    // Counted first, so that events observed during the step carry the time at its end.
    ++steps_;
    const auto start = std::chrono::steady_clock::now();
    engine_.step();
    lastStepTook = std::chrono::steady_clock::now() - start;
    // Outside the measured time. A watcher must not add to or remove from this list while it runs,
    // as that would invalidate the loop.
    for (const auto& watcher : afterEachStep) watcher();
}

void Headless::wait(double seconds) {
    for (long steps = stepsIn(seconds); steps > 0; --steps) step();
}

void Headless::sendFinger(Uint32 type, Vec2 at, int finger) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = at.x / kFingerScale;
    event.tfinger.y = at.y / kFingerScale;
    pointer_.handle(event, kCanvas);
    // The last place is kept for `up`, which is given none, and as the start of `slide` and
    // `circle`.
    fingers_[finger] = at;
}

// Not noted in `fingers_`, so `slide` and `circle` cannot carry on from a mouse press. An x of 512
// becomes the pixel half way across the window; rounding to whole pixels can shift the point
// slightly, which a finger's is spared.
void Headless::sendMouse(Uint32 type, Vec2 at) {
    // The pointer takes a place in the window to the canvas as it takes a finger's.
    const Vec2 pixel = glm::round(at * kCanvas / kFingerScale);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(pixel.x);
        event.motion.y = static_cast<Sint32>(pixel.y);
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(pixel.x);
        event.button.y = static_cast<Sint32>(pixel.y);
    }
    pointer_.handle(event, kCanvas);
}

void Headless::down(Vec2 at, int finger) {
    sendFinger(SDL_FINGERDOWN, at, finger);
    step();
}

void Headless::move(Vec2 to, int finger) {
    sendFinger(SDL_FINGERMOTION, to, finger);
    step();
}

void Headless::up(int finger) {
    sendFinger(SDL_FINGERUP, fingers_[finger], finger);
    step();
}

void Headless::cancel(int finger) {
    director().input().cancel(finger);
    step();
}

void Headless::back() {
    director().input().pressBack();
    step();
}

void Headless::tap(Vec2 at) {
    down(at);
    up();
}

// Starts from the finger's last place, so the finger must be down already. With 4 steps from x 100
// to 200 it visits 125, 150, 175 and 200: the start is not repeated and the end is met exactly.
// Even 0 seconds takes one step, so the move is never lost.
void Headless::slide(Vec2 to, double seconds, int finger) {
    const Vec2 from = fingers_[finger];
    const long steps = std::max(stepsIn(seconds), 1L);
    for (long i = 1; i <= steps; ++i) {
        move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
    }
}

void Headless::slideBoth(Vec2 firstTo, Vec2 secondTo, double seconds) {
    const std::array from{fingers_[0], fingers_[1]};
    const long steps = std::max(stepsIn(seconds), 1L);
    for (long i = 1; i <= steps; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(steps);
        // Sent without a step; the `move` after it steps once for both fingers, so the game sees
        // them move together.
        sendFinger(SDL_FINGERMOTION, glm::mix(from[0], firstTo, part), 0);
        move(glm::mix(from[1], secondTo, part), 1);
    }
}

void Headless::circle(Vec2 centre, float degrees, double seconds, int finger) {
    // Each place is turned from this first arm, not from the place before, so the radius does not
    // drift. An arm of (100, 0) turned by 90 degrees ends at (0, 100); negative degrees turn the
    // other way.
    const Vec2 arm = fingers_[finger] - centre;
    const long steps = std::max(stepsIn(seconds), 1L);
    for (long i = 1; i <= steps; ++i) {
        const float angle =
            glm::radians(degrees) * static_cast<float>(i) / static_cast<float>(steps);
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        move(centre + Vec2{arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos}, finger);
    }
}

void Headless::drag(Vec2 from, Vec2 to, double seconds) {
    down(from);
    slide(to, seconds);
    up();
}

// Both arguments are checked before anything changes. A fade under way is then stepped to its end,
// which moves the clock, unless the director is paused.
void Headless::open(std::string_view screen, int number) {
    const auto entry = std::ranges::find(allScreens(), screen, &ScreenEntry::name);
    if (entry == allScreens().end())
        throw std::invalid_argument{fmt::format("no screen is called {}", screen)};

    const int last = screen == "View4_Shape_Puzzle" ? 10 : screen == "View7_Math_View" ? 15 : 1;
    if (number < 1 || number > last)
        throw std::invalid_argument{fmt::format("{} has no number {}", screen, number)};

    while (director().isChangingScene() && !director().isPaused()) step();
    // The globals are set before `scene()` is called, so a screen that reads them while it is
    // built finds the new values. An entry without a level above 0 leaves `Level_No` as it was.
    if (entry->level > 0) Level_No = entry->level;
    Which_Shape = screen == "View4_Shape_Puzzle" ? number : 1;
    Current_Stage = screen == "View7_Math_View" ? number : 1;
    director().replaceScene(entry->scene());
    // Goes to the director directly with no time passing, so neither the clock nor the watchers
    // notice.
    director().step(0);
}

Node* Headless::screen() const {
    if (director().isChangingScene() || director().scene()->children().empty()) return nullptr;
    return director().scene()->children().front().get();
}

std::string_view Headless::screenName() const {
    const Node* showing = screen();
    for (const ScreenEntry& entry : allScreens()) {
        // Compares the exact class, so a class derived from a listed one does not match. The name
        // is empty during a fade or for an unlisted screen.
        if (showing && typeid(*showing) == *entry.type) return entry.name;
    }
    return {};
}

Image Headless::shot() {
    draw();
    return renderer().readFrame();
}

Image Headless::keptFrame() { return renderer().readKept(); }

void Headless::loseContext() {
    // The window is shared, so this replaces the context under every game in the process, but only
    // this engine is told of the new one.
    offscreenWindow().replaceContext();
    engine_.surfaceCreated(kCanvas);
}

void Headless::observe(std::string_view kind, std::string_view value) {
    events.push_back({now(), std::string{kind}, std::string{value}});
}

void Headless::call(const HostMethod& method, const std::optional<std::string>& argument) {
    observe("host", argument ? fmt::format("{} {}", method.name, *argument) : method.name);
    // As on the desktop, a mouse pinches with Ctrl held where the game asks for more fingers.
    const std::string_view name = method.name;
    // Among names that begin with multitouch, only multitouchon switches it on; the others switch
    // it off.
    if (name.starts_with("multitouch")) pointer_.multiTouch = name == "multitouchon";
}

void Headless::messageBox(const std::string& title, const std::string& text) {
    observe("message", title + ": " + text);
}

}  // namespace zv

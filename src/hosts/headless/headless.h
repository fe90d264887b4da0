// The real game without a display or a sound card, on a clock that moves only when told to. Tests,
// playtest and the benchmark drive it. Points are on the canvas.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/render/image.h"
#include "hosts/headless/temporary_folder.h"
#include "hosts/window/pointer.h"
#include "levels/catalogue.h"

namespace zv {

struct HeadlessOptions {
    std::uint32_t seed = 1;
    std::string language = "en";
    std::string dataFolder{};                       ///< By default a temporary one.
    std::string assetFolder{};                      ///< By default the build's.
    std::map<std::string, std::string> settings{};  ///< The environment is never asked.
};

class Headless : public Host {
public:
    struct Event {
        double seconds;
        std::string kind;
        std::string value;
    };

    /// Launches the game: the splash is showing.
    explicit Headless(HeadlessOptions options = {});

    std::vector<Event> events;
    std::vector<std::function<void()>> afterEachStep;
    std::chrono::duration<double> lastStepTook{};  ///< In real time.

    double now() const;
    void step();
    void wait(double seconds);

    /// One of SDL's finger events, as the desktop gets it from a touch screen and gives it to its
    /// `Pointer`, with no step after it.
    void sendFinger(Uint32 type, Vec2 at, int finger);
    /// One of SDL's events of the mouse's left button or of its moves, in the same way. The window
    /// is the canvas's size, in whole pixels from its top left.
    void sendMouse(Uint32 type, Vec2 at);

    // One event, then one step.
    void down(Vec2 at, int finger = 0);
    void move(Vec2 to, int finger = 0);
    void up(int finger = 0);
    /// As a phone's system does, which SDL has no event for.
    void cancel(int finger = 0);
    void back();

    void tap(Vec2 at);
    /// Moves a finger that is down along a line, once a step.
    void slide(Vec2 to, double seconds, int finger = 0);
    /// Moves fingers 0 and 1, which are down, each along its line, both in every step.
    void slideBoth(Vec2 firstTo, Vec2 secondTo, double seconds);
    /// Moves a finger that is down around a point, counter-clockwise on the canvas, once a step.
    void circle(Vec2 centre, float degrees, double seconds, int finger);
    void drag(Vec2 from, Vec2 to, double seconds);

    /// Goes to a screen at once, by its class. `number` is the puzzle picture or the question.
    /// Throws `std::invalid_argument` if there is no such thing.
    void open(std::string_view screen, int number = 1);

    /// The screen that has the input; none during a fade.
    Node* screen() const;
    std::string_view screenName() const;

    /// Random taps, double taps, drags and further fingers. All fingers are up at its end.
    /// With `Mishaps::Too`, touches also get cancelled and the game is sent to the background.
    enum class Mishaps { None, Too };
    void monkey(double seconds, Mishaps mishaps = Mishaps::None);

    void draw() { engine_.draw(); }

    /// As the desktop draws: only what has changed, into a picture that is kept. The share of the
    /// window drawn.
    float drawChanges() { return engine_.drawChanges(); }
    Image keptFrame();
    void forgetKept() { engine_.forgetKept(); }
    void showKept() { engine_.showKept(); }

    /// Stretches the canvas over this part of the window alone, as a window of another shape does.
    void setViewport(const Rect& pixels) { engine_.setViewport(pixels); }
    Image shot();

    /// As when a phone takes the GL context away.
    void loseContext();

private:
    void observe(std::string_view kind, std::string_view value) override;
    void call(const HostMethod& method, const std::optional<std::string>& argument) override;
    std::string language() override { return options_.language; }
    void messageBox(const std::string& title, const std::string& text) override;
    std::string setting(const char* name) override { return options_.settings[name]; }

    HeadlessOptions options_;
    std::map<int, Vec2> fingers_;
    std::uint64_t steps_ = 0;
    std::optional<TemporaryFolder> temporary_;  ///< Only if no data folder is given.
    Zandorvy game_;
    Engine engine_;
    Pointer pointer_;
};

}  // namespace zv

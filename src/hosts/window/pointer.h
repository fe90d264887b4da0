// Makes fingers of the mouse and of a touch screen. The desktop's window and the headless game
// both take their touches through it, so that what a test plays is what a child's hands do.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/scene/input.h"

namespace zv {

class Pointer {
public:
    /// From a place in the window, 0 to 1 from its top left, to the canvas.
    using ToCanvas = std::function<Vec2(Vec2)>;

    Pointer(Input& input, ToCanvas toCanvas) : input_(input), toCanvas_(std::move(toCanvas)) {}

    /// Every finger counts, from the first frame: a hand that rests on the glass must not stop the
    /// other from playing. On, Ctrl-drag adds a second finger, mirrored about the point where the
    /// drag began, so that a mouse can pinch and twist.
    bool multiTouch = false;

    void handle(const SDL_Event& event, Vec2 windowSize);

private:
    void moveMouse(Vec2 to);

    Input& input_;
    ToCanvas toCanvas_;
    std::optional<Vec2> mirror_;
};

}  // namespace zv

// Makes fingers of the mouse and of a touch screen.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <set>

#include "engine/scene/input.h"

namespace zv {

class Pointer {
public:
    /// From a place in the window, 0 to 1 from its top left, to the canvas.
    using ToCanvas = std::function<Vec2(Vec2)>;

    Pointer(Input& input, ToCanvas toCanvas) : input_(input), toCanvas_(std::move(toCanvas)) {}

    /// Off, only the first finger counts. On, Ctrl-drag adds a second, mirrored about the point
    /// where the drag began, so that a mouse can pinch and twist.
    bool multiTouch = false;

    void handle(const SDL_Event& event, Vec2 windowSize);

private:
    void down(Input::FingerId finger, Vec2 at);
    void up(Input::FingerId finger);
    void moveMouse(Vec2 to);

    Input& input_;
    ToCanvas toCanvas_;
    std::set<Input::FingerId> fingers_;
    std::optional<Vec2> mirror_;
};

}  // namespace zv

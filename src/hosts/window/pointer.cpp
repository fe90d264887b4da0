/*
 * Turns touch and left-button mouse events into finger events on the shared input. Touches come as
 * fractions of the window, so mouse places are divided by its size before both take the same way
 * to the canvas.
 */
#include "hosts/window/pointer.h"

#include "engine/scene/touch_tuning.h"

namespace zv {
namespace {

constexpr Input::FingerId kMouse = -1;
constexpr Input::FingerId kMirrored = -2;

}  // namespace

void Pointer::handle(const SDL_Event& event, Vec2 windowSize) {
    const auto finger = [&] { return toCanvas_({event.tfinger.x, event.tfinger.y}); };
    const auto mouse = [&](int x, int y) { return toCanvas_(Vec2{x, y} / windowSize); };

    switch (event.type) {
        case SDL_FINGERDOWN: return input_.down(event.tfinger.fingerId, finger());
        case SDL_FINGERMOTION: return input_.move(event.tfinger.fingerId, finger());
        case SDL_FINGERUP: return input_.up(event.tfinger.fingerId);
        case SDL_MOUSEMOTION: return moveMouse(mouse(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            input_.down(kMouse, mouse(event.button.x, event.button.y));
            // Ctrl counts only at the press: letting go of it mid-drag keeps the second finger.
            if (multiTouch && (SDL_GetModState() & KMOD_CTRL)) {
                mirror_ = mouse(event.button.x, event.button.y);
                input_.down(kMirrored, *mirror_);
            }
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            input_.up(kMouse);
            // Sent even if no second finger went down.
            input_.up(kMirrored);
            return mirror_.reset();
        default: return;
    }
}

void Pointer::moveMouse(Vec2 to) {
    // The two fingers start on one point, where they would pinch and twist nothing.
    if (mirror_ && glm::distance(to, *mirror_) < kSmallestPinch) return;
    input_.move(kMouse, to);
    // With the mirror at (100, 100), a mouse at (130, 110) puts the second finger at (70, 90).
    if (mirror_) input_.move(kMirrored, 2.0f * *mirror_ - to);
}

}  // namespace zv

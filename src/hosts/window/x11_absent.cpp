// Built in place of x11_window.cpp where there are no X11 headers: the window is then SDL's alone,
// and on no X server of the game's knowing.

#include "hosts/window/x11_window.h"

namespace zv {

struct X11Window::Server {};

std::unique_ptr<X11Window> X11Window::of(SDL_Window* /*window*/) { return nullptr; }
X11Window::X11Window(std::unique_ptr<Server> server) : server_(std::move(server)) {}
X11Window::~X11Window() = default;
Pixels X11Window::size() const { return {}; }
bool X11Window::hasWindowManager() const { return true; }
bool X11Window::wasRefused() const { return false; }
void X11Window::findDamagePresenting() {}
bool X11Window::presentDamage(std::span<const Rect> /*damage*/, Pixels /*drawnSize*/) const {
    return false;
}
void X11Window::fillScreen() {}
void X11Window::keepPlace() {}
void X11Window::goBackToPlace() {}
std::optional<SDL_Rect> X11Window::keptPlace() const { return std::nullopt; }
std::optional<Image> X11Window::readShown(const Rect& /*part*/) const { return std::nullopt; }
X11Window::Change X11Window::changeOf(const SDL_SysWMmsg& /*message*/) const {
    return Change::Nothing;
}

}  // namespace zv

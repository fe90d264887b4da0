// What the game asks of the X server where its window is on one: to present the damage of a frame
// a part at a time, to know whether a window manager is there, and where none is, to fill the
// screen by itself. Its header, like the others, has nothing of Xlib in it.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <span>

#include "engine/core/geometry.h"
#include "engine/render/image.h"

namespace zv {

class X11Window {
public:
    /// Null where the window is not on an X server: under Wayland, or offscreen.
    static std::unique_ptr<X11Window> of(SDL_Window* window);
    ~X11Window();
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    /// Its size as the server has it now.
    Pixels size() const;

    /// Whether a window manager runs, as SDL tells one: the root names a window that names itself
    /// and is alive. A hint that a manager which is gone left behind counts for nothing.
    bool hasWindowManager() const;

    /// Whether GL can copy a part of the back buffer into the window. Then the back buffer, which
    /// is never swapped, keeps what was drawn into it. Asked again of each new context.
    bool canPresentDamage() const { return copySubBuffer_ != nullptr; }
    void findDamagePresenting();

    /// Copies these parts, in pixels from the bottom left, of a frame drawn at `drawnSize`. Where
    /// the window no longer has that size, or the server refused a copy, nothing or not all of it
    /// was shown: false, and the next frame must be drawn whole.
    bool presentDamage(std::span<const Rect> damage, Pixels drawnSize) const;

    /// Whether the server has refused a request of the game's since this was last asked: what the
    /// window shows may then be wrong, and the next frame is drawn whole.
    bool wasRefused() const;

    /// Fills the screen, as it is now large. For where no manager does so.
    void fillScreen();
    /// Where the window is, as a window, before it fills the screen in whichever way: kept until it
    /// is a window again, also through a manager that comes or goes.
    void keepPlace();
    void goBackToPlace();
    std::optional<SDL_Rect> keptPlace() const;
    void forgetPlace() { windowed_.reset(); }

    /// What the server shows of this part of the window, in pixels from the bottom left: what the
    /// child sees, where nothing covers it. None where the server would not say.
    std::optional<Image> readShown(const Rect& part) const;

    /// What a notice of the server's tells the window.
    enum class Change { Nothing, WindowManager, ScreenSize };
    Change changeOf(const SDL_SysWMmsg& message) const;

private:
    struct Server;
    explicit X11Window(std::unique_ptr<Server> server);

    std::unique_ptr<Server> server_;
    void (*copySubBuffer_)() = nullptr;
    std::optional<SDL_Rect> windowed_;
};

}  // namespace zv

// The game in a window.
#pragma once

#include "engine/engine.h"
#include "engine/platform/host.h"
#include "hosts/window/gl_window.h"
#include "hosts/window/pointer.h"
#include "shell/zandorvy.h"

namespace zv {

/// The largest 4:3 area, in the middle of a window of this size.
Rect letterbox(Pixels window);

/// Whether the game's own files are all there. If not, it says so in the log and in a box before
/// any window opens, since a game that is started from a menu has no log to be seen.
bool checkInstall();

class Desktop final : public Host {
public:
    /// Throws `std::runtime_error`, with a line for the user, if the game cannot run.
    explicit Desktop(bool fullscreen);

    /// Until the window is closed.
    void run();

private:
    void call(const HostMethod& method, const std::optional<std::string>& argument) override;
    std::string language() override;
    void messageBox(const std::string& title, const std::string& text) override;

    void showFrame();
    void checkShown();
    void measureWindow();
    void handle(const SDL_Event& event);
    void toggleFullscreen();
    void share(const std::string& file);

    Folders folders_;
    GlWindow window_;
    Zandorvy game_;
    Engine engine_;
    Pointer pointer_;
    /// The window's, in the units of the mouse's places and in pixels, as last measured.
    Pixels size_;
    Pixels pixelSize_;
    /// In pixels, of the last frame drawn. None at first: the back buffer may be of the size that
    /// the window had before it was made full screen.
    Pixels drawnSize_;
    bool isClosed_ = false;

    /// Frames to read back from the window, as it shows them, and to hold against the same frame
    /// drawn whole; and of those read, how many differed. Asked for by SIGUSR1, for the tests of
    /// what the window shows, where ZANDORVY_CHECK_SHOWN is set.
    struct Checks {
        int due = 0;
        int read = 0;
        int differed = 0;
    } checks_;
};

}  // namespace zv

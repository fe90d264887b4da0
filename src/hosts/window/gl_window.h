// An SDL window with an OpenGL ES 2 context, which is current from the start.
#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "hosts/window/x11_window.h"

namespace zv {

class GlWindow {
public:
    /// Throws `std::runtime_error`, with a line for the user, if there can be none.
    explicit GlWindow(Uint32 flags);

    SDL_Window* sdl() const { return window_.get(); }

    /// The size that the window really has, in the units of the mouse's places and in pixels, as
    /// the window system tells it. SDL's own can be the screen's for a window that nobody made full
    /// screen.
    Pixels size() const;
    Pixels pixelSize() const;

    bool isFullscreen() const { return isFullscreen_; }

    /// Fills the screen, or goes back to the window that it was. Where no window manager does so
    /// when SDL asks (a kiosk, a bare X session), the window moves and sizes itself, and SDL is not
    /// asked, for it would wait in vain for an answer.
    void setFullscreen(bool isFullscreen);

    /// Loses all that is in the context, as a phone does.
    void replaceContext();

    /// Whether the window can be shown a part of what is drawn at a time, which stays drawn: then
    /// a frame that changed little costs little to show, and none need be shown whole.
    bool canShowParts() const { return x11_ && x11_->canPresentDamage(); }

    /// Shows these parts, in pixels from the bottom left, of a frame drawn at `drawnSize`. False
    /// where not all could be shown, since the window changed size meanwhile or the window system
    /// refused: then the next frame must be drawn whole.
    bool showParts(std::span<const Rect> parts, Pixels drawnSize) const;

    /// Shown a part at a time, the back buffer keeps its size until it is swapped: after the window
    /// has changed size, this gives it the new one, and what it held is lost.
    void renewBackBuffer() const;

    /// What the window system shows of this part of the window, where it can tell.
    std::optional<Image> readShown(const Rect& part) const {
        return x11_ ? x11_->readShown(part) : std::nullopt;
    }

    /// Whether the window system refused a request since this was last asked.
    bool wasRefused() const { return x11_ && x11_->wasRefused(); }

    /// Whether the window system has gone from under the window: a Wayland compositor that
    /// stopped. An X server that goes ends the game with a line of its own.
    bool hasLostDisplay() const;

    /// A notice of the window system's, where SDL passes one on: a window manager that came or
    /// went, or a screen of another size. Full screen follows them.
    void handle(const SDL_SysWMmsg& message);

private:
    void placeForFullscreen();

    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
    std::unique_ptr<X11Window> x11_;  // Where the window is on an X server.
    bool isFullscreen_ = false;
};

/// The baked assets: beside the program in a build, under share/ when installed. Throws
/// `std::runtime_error`, with a line for the user, if there are none.
std::string findAssetFolder();

}  // namespace zv

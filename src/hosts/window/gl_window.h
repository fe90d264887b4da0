// An SDL window with an OpenGL ES 2 context, which is current from the start.
#pragma once

#include <SDL.h>

#include <optional>
#include <span>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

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

    bool isFullscreen() const;

    /// Fills the screen, or goes back to the window that it was. Where no window manager does so
    /// when SDL asks (a kiosk, a bare X session), the window moves and sizes itself.
    void setFullscreen(bool isFullscreen);

    /// Loses all that is in the context, as a phone does.
    void replaceContext();

    /// Whether the window can be shown a part of what is drawn at a time, which stays drawn: then
    /// a frame that changed little costs little to show, and none need be shown whole.
    bool canShowParts() const { return copySubBuffer_ != nullptr; }

    /// Shows these parts of what is drawn, in pixels from the bottom left.
    void showParts(std::span<const Rect> parts) const;

    /// Shown a part at a time, the back buffer keeps its size until it is swapped: after the window
    /// has changed size, this gives it the new one, and what it held is lost.
    void renewBackBuffer() const;

private:
    void placeUnmanaged(bool isFullscreen);
    void findPartShowing();

    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
    /// Where the window was on the screen, and its size, before it filled the screen by itself.
    std::optional<SDL_Rect> windowed_;
    /// The window system's, where it has one.
    void (*copySubBuffer_)() = nullptr;
};

/// The baked assets: beside the program in a build, under share/ when installed. Throws
/// `std::runtime_error`, with a line for the user, if there are none.
std::string findAssetFolder();

}  // namespace zv

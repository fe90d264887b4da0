// An SDL window with an OpenGL ES 2 context, which is current from the start.
#pragma once

#include <SDL.h>

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace zv {

class GlWindow {
public:
    /// Throws `std::runtime_error`, with a line for the user, if there can be none.
    explicit GlWindow(Uint32 flags);

    SDL_Window* sdl() const { return window_.get(); }
    Pixels pixelSize() const;

    /// Loses all that is in the context, as a phone does.
    void replaceContext();

private:
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
};

/// The baked assets: beside the program in a build, under share/ when installed. Throws
/// `std::runtime_error`, with a line for the user, if there are none.
std::string findAssetFolder();

}  // namespace zv

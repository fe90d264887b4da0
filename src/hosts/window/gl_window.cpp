#include "hosts/window/gl_window.h"

#include <malloc.h>

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace zv {
namespace {

[[noreturn]] void failForWantOfGl() {
    throw std::runtime_error{
        fmt::format("cannot open an OpenGL ES 2 window ({}); start the game from a desktop, with "
                    "Mesa or another graphics driver installed",
                    SDL_GetError())};
}

/// Without a graphics card textures live on the heap. Left to itself, the allocator learns from the
/// map's two tall ones to keep every hole that a screen leaves; these limits keep only enough for
/// the next screen's backdrop.
void keepHeapSmall() {
    mallopt(M_MMAP_THRESHOLD, 4'000'000);
    mallopt(M_TRIM_THRESHOLD, 20'000'000);
}

}  // namespace

GlWindow::GlWindow(Uint32 flags) {
    keepHeapSmall();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failForWantOfGl();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Pixels size = kCanvas;
    window_.reset(SDL_CreateWindow("Zandorvy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags | SDL_WINDOW_OPENGL));
    if (!window_) failForWantOfGl();
    replaceContext();
}

void GlWindow::replaceContext() {
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) failForWantOfGl();
}

Pixels GlWindow::pixelSize() const {
    Pixels size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

std::string findAssetFolder() {
    const Handle<char, SDL_free> base{SDL_GetBasePath()};
    const std::filesystem::path beside = base ? base.get() : "";
    for (const char* folder : {"assets", "../share/zandorvy"}) {
        if (std::filesystem::is_directory(beside / folder)) return beside / folder;
    }
    throw std::runtime_error{fmt::format("there is no asset folder in {}", beside.string())};
}

}  // namespace zv

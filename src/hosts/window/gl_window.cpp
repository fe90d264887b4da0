#include "hosts/window/gl_window.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include <dlfcn.h>

// Where SDL knows X11, this brings in Xlib, whose names are plain words and macros: it comes last.
#include <SDL_syswm.h>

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

    // The window opens as a window, and then fills the screen in whichever way the screen has.
    const Pixels size = kCanvas;
    window_.reset(SDL_CreateWindow("Zandorvy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   (flags & ~SDL_WINDOW_FULLSCREEN_DESKTOP) | SDL_WINDOW_OPENGL));
    if (!window_) failForWantOfGl();
    x11_ = X11Window::of(sdl());
    replaceContext();
    if (flags & SDL_WINDOW_FULLSCREEN) setFullscreen(true);
}

void GlWindow::replaceContext() {
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) failForWantOfGl();
    if (x11_) x11_->findDamagePresenting();
}

void GlWindow::renewBackBuffer() const {
    if (canShowParts()) SDL_GL_SwapWindow(sdl());
}

bool GlWindow::showParts(std::span<const Rect> parts, Pixels drawnSize) const {
    return x11_ && x11_->presentDamage(parts, drawnSize);
}

Pixels GlWindow::size() const {
    if (x11_) return x11_->size();
    Pixels size;
    SDL_GetWindowSize(sdl(), &size.x, &size.y);
    return size;
}

Pixels GlWindow::pixelSize() const {
    // X counts the mouse's places in pixels.
    if (x11_) return x11_->size();
    Pixels size;
    SDL_GL_GetDrawableSize(sdl(), &size.x, &size.y);
    return size;
}

void GlWindow::setFullscreen(bool isFullscreen) {
    if (x11_ && isFullscreen && !isFullscreen_) x11_->keepPlace();
    isFullscreen_ = isFullscreen;
    placeForFullscreen();
    if (x11_ && !isFullscreen) x11_->forgetPlace();
}

/// A window manager is asked through SDL. Without one the window places itself, and SDL's own
/// idea of it may stay behind, until a manager comes and is told.
void GlWindow::placeForFullscreen() {
    if (x11_ && !x11_->hasWindowManager()) {
        return isFullscreen_ ? x11_->fillScreen() : x11_->goBackToPlace();
    }
    const bool isSdlFullscreen = SDL_GetWindowFlags(sdl()) & SDL_WINDOW_FULLSCREEN;
    // A manager that came while the window filled the screen by itself would give it back at
    // that size: SDL is told where it was as a window first.
    if (const auto place = x11_ ? x11_->keptPlace() : std::nullopt;
        place && isFullscreen_ && !isSdlFullscreen) {
        SDL_SetWindowSize(sdl(), place->w, place->h);
        SDL_SetWindowPosition(sdl(), place->x, place->y);
    }
    if (isSdlFullscreen != isFullscreen_)
        SDL_SetWindowFullscreen(sdl(), isFullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GlWindow::hasLostDisplay() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(sdl(), &info) || info.subsystem != SDL_SYSWM_WAYLAND) return false;
    // SDL opened the library itself, and the game does not link it.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return false;
    const auto errorOf =
        reinterpret_cast<int (*)(wl_display*)>(dlsym(library, "wl_display_get_error"));
    const bool isLost = errorOf && errorOf(info.info.wl.display) != 0;
    dlclose(library);
    return isLost;
}

void GlWindow::handle(const SDL_SysWMmsg& message) {
    if (!x11_) return;
    switch (x11_->changeOf(message)) {
        case X11Window::Change::WindowManager: return placeForFullscreen();
        case X11Window::Change::ScreenSize:
            if (isFullscreen_ && !x11_->hasWindowManager()) x11_->fillScreen();
            return;
        case X11Window::Change::Nothing: return;
    }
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

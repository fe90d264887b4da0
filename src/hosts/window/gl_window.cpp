#include "hosts/window/gl_window.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

// Xlib's names are plain words and macros, so it comes after all else.
#include <GL/glx.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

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

struct XWindow {
    Display* display;
    Window window;
};

/// The window on its X server, if it is on one, and not under Wayland or offscreen.
std::optional<XWindow> onX(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
}

/// Its size as the server has it, and the root window of its screen.
Pixels sizeOf(const XWindow& x, Window* root = nullptr) {
    Window itsRoot = 0;
    int left = 0;
    int top = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(x.display, x.window, &itsRoot, &left, &top, &width, &height, &border, &depth);
    if (root) *root = itsRoot;
    return {width, height};
}

/// Its place on the screen and its size.
SDL_Rect placeOf(const XWindow& x) {
    Window root = 0;
    Window child = 0;
    const Pixels size = sizeOf(x, &root);
    SDL_Rect place{0, 0, size.x, size.y};
    XTranslateCoordinates(x.display, x.window, root, 0, 0, &place.x, &place.y, &child);
    return place;
}

/// A window manager that makes a window full screen when asked says so on the root window. Without
/// one, SDL's request goes unanswered, and SDL takes the window for as large as the screen all the
/// same.
bool isFullscreenManaged(Display* display) {
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (supported == None || fullscreen == None) return false;

    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &left, &data) != Success) {
        return false;
    }
    const Handle<unsigned char, XFree> owned{data};
    // Xlib hands out 32-bit properties as longs.
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    return type == XA_ATOM && format == 32 &&
           std::find(atoms, atoms + count, fullscreen) != atoms + count;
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
    if (flags & SDL_WINDOW_FULLSCREEN) placeUnmanaged(true);
}

void GlWindow::replaceContext() {
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) failForWantOfGl();
    findPartShowing();
}

/// An X server whose GL copies a part of the back buffer into the window says so; then the back
/// buffer is never swapped, and keeps what was drawn into it. Under EGL, Wayland or offscreen,
/// frames are swapped whole.
void GlWindow::findPartShowing() {
    copySubBuffer_ = nullptr;
    const auto x = onX(sdl());
    if (!x || !glXGetCurrentContext()) return;
    const std::string_view extensions =
        glXQueryExtensionsString(x->display, DefaultScreen(x->display));
    constexpr std::string_view kCopy = "GLX_MESA_copy_sub_buffer";
    bool isOffered = false;
    for (std::size_t at = extensions.find(kCopy); at != std::string_view::npos && !isOffered;
         at = extensions.find(kCopy, at + 1)) {
        const std::size_t end = at + kCopy.size();
        isOffered = (at == 0 || extensions[at - 1] == ' ') &&
                    (end == extensions.size() || extensions[end] == ' ');
    }
    if (!isOffered) return;
    copySubBuffer_ = glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA"));
}

void GlWindow::renewBackBuffer() const {
    if (canShowParts()) SDL_GL_SwapWindow(sdl());
}

void GlWindow::showParts(std::span<const Rect> parts) const {
    using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
    const auto x = onX(sdl());
    if (!x || !copySubBuffer_) return;
    const auto copy = reinterpret_cast<CopySubBuffer>(copySubBuffer_);
    for (const Rect& part : parts) {
        const Pixels origin = part.origin;
        const Pixels size = part.size;
        copy(x->display, x->window, origin.x, origin.y, size.x, size.y);
    }
}

Pixels GlWindow::size() const {
    if (const auto x = onX(sdl())) return sizeOf(*x);
    Pixels size;
    SDL_GetWindowSize(sdl(), &size.x, &size.y);
    return size;
}

Pixels GlWindow::pixelSize() const {
    // X counts the mouse's places in pixels.
    if (onX(sdl())) return size();
    Pixels size;
    SDL_GL_GetDrawableSize(sdl(), &size.x, &size.y);
    return size;
}

bool GlWindow::isFullscreen() const { return SDL_GetWindowFlags(sdl()) & SDL_WINDOW_FULLSCREEN; }

void GlWindow::setFullscreen(bool isFullscreen) {
    SDL_SetWindowFullscreen(sdl(), isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    placeUnmanaged(isFullscreen);
}

/// With nobody between the window and the server, a move is done as it is asked. SDL hears of it
/// as of any other, and so knows the window's size again.
void GlWindow::placeUnmanaged(bool isFullscreen) {
    const auto x = onX(sdl());
    if (!x || isFullscreenManaged(x->display)) return;
    if (isFullscreen) {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl()), &screen) != 0) return;
        if (!windowed_) windowed_ = placeOf(*x);
        XMoveResizeWindow(x->display, x->window, screen.x, screen.y, screen.w, screen.h);
        XRaiseWindow(x->display, x->window);
    } else if (windowed_) {
        XMoveResizeWindow(x->display, x->window, windowed_->x, windowed_->y, windowed_->w,
                          windowed_->h);
        windowed_.reset();
    }
    XFlush(x->display);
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

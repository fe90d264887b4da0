#include "hosts/window/x11_window.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/handle.h"
#include "engine/core/log.h"

// Xlib's names are plain words and macros, so it comes after all else.
#include <GL/glx.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace zv {
namespace {

/// Errors that the server sends back for the game's own requests. Xlib's own handler would end the
/// game for the first; a request that the window outgrew, or that a window which has gone makes
/// void, is not worth that.
struct Refusals {
    int count = 0;
    bool isTold = false;
    int* trap = nullptr;  // Where errors are counted, and not told, while a question is asked.
};
Refusals refusals;

int onRefusal(Display* display, XErrorEvent* error) {
    if (refusals.trap) return ++*refusals.trap, 0;
    ++refusals.count;
    if (!std::exchange(refusals.isTold, true)) {
        std::string text(200, '\0');
        XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
        text.resize(text.find('\0'));
        logWarning(
            "the X server refused a request of the game's ({}, request {}.{}); the game "
            "draws its frame again whole, and says no more of such refusals",
            text, error->request_code, error->minor_code);
    }
    return 0;
}

/// Xlib ends the process when this returns, and so there is no way on but out.
[[noreturn]] int onLostDisplay(Display* /*display*/) {
    logError("the display has gone: the game lost its connection to the X server");
    std::fflush(nullptr);
    std::_Exit(1);
}

/// Counts the errors of what `ask` sends, which the server has answered once this returns.
template <class Ask>
int errorsOf(Display* display, Ask ask) {
    int errors = 0;
    refusals.trap = &errors;
    ask();
    XSync(display, False);
    refusals.trap = nullptr;
    return errors;
}

/// The window that the property on `window` names; none where it names none.
std::optional<Window> windowNamedBy(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int errors = errorsOf(display, [&] {
        XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &left, &data);
    });
    const Handle<unsigned char, XFree> owned{data};
    if (errors > 0 || type != XA_WINDOW || format != 32 || count != 1 || !data) return std::nullopt;
    // Xlib hands out 32-bit properties as longs.
    return static_cast<Window>(*reinterpret_cast<const unsigned long*>(data));
}

/// Its size as the server has it now.
Pixels sizeOf(Display* display, Window window) {
    Window root = 0;
    int left = 0;
    int top = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, window, &root, &left, &top, &width, &height, &border, &depth);
    return {width, height};
}

/// Xlib gives it as a macro.
void destroyImage(XImage* image) { XDestroyImage(image); }

}  // namespace

struct X11Window::Server {
    Display* display;
    Window window;
    Window root;
    Atom wmCheck;
    Window watchedManager = 0;  // The window of the manager whose end is awaited.
    int refusalsSeen = 0;
};

std::unique_ptr<X11Window> X11Window::of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;

    Display* display = info.info.x11.display;
    XSetErrorHandler(onRefusal);
    XSetIOErrorHandler(onLostDisplay);
    const Window root = DefaultRootWindow(display);
    auto server =
        std::make_unique<Server>(Server{display, info.info.x11.window, root,
                                        XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)});

    // A window manager that comes or goes changes a property of the root, and a screen that
    // changes size its size. SDL hands on what the server says.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XSelectInput(display, root,
                 attributes.your_event_mask | PropertyChangeMask | StructureNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::unique_ptr<X11Window>{new X11Window{std::move(server)}};
}

X11Window::X11Window(std::unique_ptr<Server> server) : server_(std::move(server)) {}

X11Window::~X11Window() = default;

Pixels X11Window::size() const { return sizeOf(server_->display, server_->window); }

bool X11Window::wasRefused() const {
    return std::exchange(server_->refusalsSeen, refusals.count) != refusals.count;
}

bool X11Window::hasWindowManager() const {
    Server& server = *server_;
    const auto manager = windowNamedBy(server.display, server.root, server.wmCheck);
    const bool isAlive =
        manager && windowNamedBy(server.display, *manager, server.wmCheck) == manager;
    if (isAlive && server.watchedManager != *manager) {
        // Its end comes as that of its window.
        XSelectInput(server.display, *manager, StructureNotifyMask);
        server.watchedManager = *manager;
    }
    return isAlive;
}

/// An X server whose GL copies a part of the back buffer into the window says so. Under EGL there
/// is no GLX context, and frames are swapped whole.
void X11Window::findDamagePresenting() {
    copySubBuffer_ = nullptr;
    if (!glXGetCurrentContext()) return;
    const std::string_view extensions =
        glXQueryExtensionsString(server_->display, DefaultScreen(server_->display));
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

bool X11Window::presentDamage(std::span<const Rect> damage, Pixels drawnSize) const {
    using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
    if (!copySubBuffer_) return false;
    // Shrunk while the frame was drawn, the window would be copied more than it has.
    const Pixels now = size();
    if (now != drawnSize) return false;

    const auto copy = reinterpret_cast<CopySubBuffer>(copySubBuffer_);
    const int refusedBefore = refusals.count;
    for (const Rect& part : damage) {
        const Pixels low = glm::clamp(Pixels{part.origin}, Pixels{}, now);
        const Pixels high = glm::clamp(Pixels{part.far()}, Pixels{}, now);
        if (high.x > low.x && high.y > low.y)
            copy(server_->display, server_->window, low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // The window may still have shrunk since: the server then says so.
    XSync(server_->display, False);
    return refusals.count == refusedBefore;
}

/// With nobody between the window and the server, a move is done as it is asked. SDL hears of it
/// as of any other, and so knows the window's size again.
void X11Window::fillScreen() {
    const auto& [display, window, root, wmCheck, watched, refused] = *server_;
    // The root is as large as the screen, also once the screen has changed its size.
    const Pixels screen = sizeOf(display, root);
    XMoveResizeWindow(display, window, 0, 0, screen.x, screen.y);
    XRaiseWindow(display, window);
    XFlush(display);
}

void X11Window::keepPlace() {
    if (windowed_) return;
    Window child = 0;
    const Pixels now = size();
    SDL_Rect place{0, 0, now.x, now.y};
    XTranslateCoordinates(server_->display, server_->window, server_->root, 0, 0, &place.x,
                          &place.y, &child);
    windowed_ = place;
}

std::optional<SDL_Rect> X11Window::keptPlace() const { return windowed_; }

void X11Window::goBackToPlace() {
    if (!windowed_) return;
    XMoveResizeWindow(server_->display, server_->window, windowed_->x, windowed_->y, windowed_->w,
                      windowed_->h);
    XFlush(server_->display);
}

std::optional<Image> X11Window::readShown(const Rect& part) const {
    const Pixels size = part.size;
    const Pixels window = this->size();
    const int top = window.y - static_cast<int>(part.origin.y) - size.y;
    XImage* shown = nullptr;
    const int errors = errorsOf(server_->display, [&] {
        shown = XGetImage(server_->display, server_->window, static_cast<int>(part.origin.x), top,
                          size.x, size.y, AllPlanes, ZPixmap);
    });
    if (errors > 0 || !shown) return std::nullopt;
    const Handle<XImage, destroyImage> owned{shown};

    // Each channel's place in a pixel, from its mask.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    Image image{size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const unsigned long pixel = XGetPixel(shown, x, y);
            image.pixels[static_cast<std::size_t>(y) * size.x + x] =
                Pixel{channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                      channel(pixel, shown->blue_mask), 255};
        }
    }
    return image;
}

X11Window::Change X11Window::changeOf(const SDL_SysWMmsg& message) const {
    if (message.subsystem != SDL_SYSWM_X11) return Change::Nothing;
    const XEvent& event = message.msg.x11.event;
    // A manager that starts names itself on the root, and one that stops or dies takes its window
    // with it, but may leave the name behind.
    if (event.type == PropertyNotify && event.xproperty.window == server_->root &&
        event.xproperty.atom == server_->wmCheck) {
        return Change::WindowManager;
    }
    if (event.type == DestroyNotify && event.xdestroywindow.window == server_->watchedManager)
        return Change::WindowManager;
    if (event.type == ConfigureNotify && event.xconfigure.window == server_->root)
        return Change::ScreenSize;
    return Change::Nothing;
}

}  // namespace zv

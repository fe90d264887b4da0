#include "hosts/desktop/desktop.h"

#include <dlfcn.h>

#include <csignal>

#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "hosts/desktop/share_sheet.h"
#include "hosts/desktop/user_folders.h"
#include "levels/catalogue.h"
#include "shell/host_notices.h"

namespace zv {
namespace {

constexpr const char* kIcon = "zandorvy.png";

/// The frames that a SIGUSR1 asks to be checked.
constexpr int kFramesChecked = 30;
volatile std::sig_atomic_t isCheckAsked = 0;

/// SDL's box does not wrap its text.
constexpr std::size_t kBoxLine = 60;

void ignoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints eight lines of its own before our one.
void hushAlsa() {
    using Handler = decltype(&ignoreAlsa);
    void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler");
    if (!setHandler) return;
    reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsa);
}

GlWindow openWindow(bool fullscreen) {
    hushAlsa();

    // Fingers and the mouse are told apart here, so SDL must not make one of the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    GlWindow window{SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                    (fullscreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0U)};

    // Without a display SDL falls back on a driver that shows nothing.
    if (SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"} &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error{"there is no display; start the game from a desktop"};
    }
    return window;
}

void setIcon(const GlWindow& window) try {
    Image icon = Image::load(assetPath(kIcon));
    const Handle<SDL_Surface, SDL_FreeSurface> surface{SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.size.x, icon.size.y, 32, icon.size.x * 4, SDL_PIXELFORMAT_RGBA32)};
    SDL_SetWindowIcon(window.sdl(), surface.get());
} catch (const std::exception& problem) {
    reportBadAsset(kIcon, problem.what());
}

/// Shows SDL's box and waits for it. Where the machine cannot show one (an X server without its
/// core fonts, say), gives SDL's reason instead, so that the log can tell why no window came.
std::optional<std::string> boxFailure(Uint32 kind, const char* title, const std::string& text,
                                      SDL_Window* parent) {
    if (SDL_ShowSimpleMessageBox(kind, title, text.c_str(), parent) == 0) return std::nullopt;
    return SDL_GetError();
}

std::string wrapped(std::string text, std::size_t width) {
    for (std::size_t start = 0; text.size() - start > width;) {
        std::size_t blank = text.rfind(' ', start + width);
        if (blank == std::string::npos || blank < start) blank = text.find(' ', start + width);
        if (blank == std::string::npos) break;
        text[blank] = '\n';
        start = blank + 1;
    }
    return text;
}

}  // namespace

bool checkInstall() {
    std::string problem;
    try {
        problem = assetFolderProblem(findAssetFolder());
    } catch (const std::runtime_error& noFolder) {
        problem = noFolder.what();
    }
    if (problem.empty()) return true;

    const std::string sentence =
        fmt::format("Zandorvy cannot start, because {}; reinstalling it mends this.", problem);
    logError("{}", sentence);
    if (const auto why =
            boxFailure(SDL_MESSAGEBOX_ERROR, "Zandorvy", wrapped(sentence, kBoxLine), nullptr)) {
        logWarning("the box that says so could not be shown: {}", *why);
    }
    return false;
}

Rect letterbox(Pixels window) {
    const Vec2 fit = Vec2{window} / kCanvas;
    const Vec2 size = glm::round(kCanvas * std::min(fit.x, fit.y));
    return {glm::floor((Vec2{window} - size) / 2.0f), size};
}

Desktop::Desktop(bool fullscreen)
    : folders_{findAssetFolder(), dataFolder()},
      window_(openWindow(fullscreen)),
      game_(levelTable()),
      engine_(*this, game_, folders_),
      pointer_(director().input(), [this](Vec2 place) {
          return engine_.toCanvas(Vec2{place.x, 1 - place.y} * Vec2{pixelSize_});
      }) {
    measureWindow();
    engine_.surfaceCreated(pixelSize_);
    engine_.keepOnSurface(window_.canShowParts());
    if (SDL_getenv("ZANDORVY_CHECK_SHOWN")) std::signal(SIGUSR1, [](int) { isCheckAsked = 1; });
}

void Desktop::run() {
    showFrame();
    setIcon(window_);  // It can wait until the splash is up.

    while (!isClosed_) {
        std::this_thread::sleep_until(engine_.nextFrame());
        if (director().isPaused()) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        showFrame();
    }
}

/// Only what has changed is drawn, and a frame in which nothing has is not shown: a child looks far
/// longer than she touches, and a machine without a graphics card need not fill the window anew.
/// Where the window can, it is shown only what was drawn.
void Desktop::showFrame() {
    measureWindow();
    if (window_.wasRefused()) engine_.forgetKept();
    if (std::exchange(drawnSize_, pixelSize_) != pixelSize_) window_.renewBackBuffer();
    engine_.setSurfaceSize(pixelSize_);
    engine_.setViewport(letterbox(pixelSize_));
    engine_.stepTo(std::chrono::steady_clock::now());
    if (engine_.drawChanges() == 0) return;
    if (window_.canShowParts()) {
        // A window that changed its size meanwhile was not shown all of this: the next frame is
        // drawn whole, at the size it has then.
        if (!window_.showParts(engine_.drawnParts(), drawnSize_)) return engine_.forgetKept();
    } else {
        engine_.showKept();
        SDL_GL_SwapWindow(window_.sdl());
    }
    if (std::exchange(isCheckAsked, 0) != 0) checks_ = {.due = kFramesChecked};
    if (checks_.due == 0) return;
    // Every other frame, for the one after a check may be drawn whole.
    if (checks_.due % 2 == 0) checkShown();
    if (--checks_.due == 0) {
        logInfo(
            "checked {} frames as the window shows them: {} differed from the frame drawn whole",
            checks_.read, checks_.differed);
    }
}

/// The frame as the window shows it is read back, and then the same frame is drawn whole. Where the
/// back buffer keeps the frames, that is drawn over, and the next frame is drawn whole.
void Desktop::checkShown() {
    const Rect viewport = letterbox(pixelSize_);
    const auto shown = window_.readShown(viewport);
    engine_.draw();
    const Image whole = renderer().readFrame();
    if (!shown || shown->size != whole.size) return;

    const auto isAlike = [](Pixel a, Pixel b) {
        return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3{a} - glm::ivec3{b}), glm::ivec3{2}));
    };
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i)
        differing += isAlike(shown->pixels[i], whole.pixels[i]) ? 0 : 1;
    ++checks_.read;
    if (differing > 0) {
        ++checks_.differed;
        logWarning("the window shows {} pixels other than the frame drawn whole", differing);
    }
}

void Desktop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        if (window_.hasLostDisplay())
            throw std::runtime_error{"the display has gone: the Wayland compositor stopped"};
        isClosed_ = true;
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_ESCAPE) director().input().pressBack();
        if (event.key.keysym.sym == SDLK_F11) toggleFullscreen();
    } else if (event.type == SDL_SYSWMEVENT) {
        window_.handle(*event.syswm.msg);
    } else if (event.type == SDL_WINDOWEVENT) {
        // The touches that come after it in the same batch land on the window of the new size.
        measureWindow();
        engine_.setSurfaceSize(pixelSize_);
        engine_.setViewport(letterbox(pixelSize_));
        // The window may have lost what it showed, or be of another size: all is drawn again.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED) {
            engine_.forgetKept();
        }
        const bool isMinimised = SDL_GetWindowFlags(window_.sdl()) & SDL_WINDOW_MINIMIZED;
        if (isMinimised == director().isPaused()) return;
        isMinimised ? game_.enterBackground() : game_.enterForeground();
    } else {
        pointer_.handle(event, size_);
    }
}

/// Once a frame and at each change of the window, which is one question to the window system each.
/// The mouse's moves, which come far more often, are measured against the last answer.
void Desktop::measureWindow() {
    size_ = window_.size();
    pixelSize_ = window_.pixelSize();
}

void Desktop::toggleFullscreen() {
    window_.setFullscreen(!window_.isFullscreen());
    measureWindow();
    engine_.forgetKept();  // The window may keep its size, and its pixels still be new.
}

void Desktop::call(const HostMethod& method, const std::optional<std::string>& argument) {
    // A desktop has no advertisements or promotions: those calls are only logged.
    const std::string_view name = method.name;
    logInfo("host: {} {}", name, argument.value_or(""));
    if (name.starts_with("multitouch")) pointer_.multiTouch = name == "multitouchon";
    if (name == "SaveImageAndroidJNI") share(argument.value());
}

void Desktop::share(const std::string& file) {
    // Told in the title bar: a box to click away would stop a child who cannot read it.
    if (const auto copy = keepInPictures(writablePath(file))) {
        const std::string news = "Picture saved as " + copy->string();
        fmt::print("{}\n", news);
        SDL_SetWindowTitle(window_.sdl(), ("Zandorvy - " + news).c_str());
    }
    AndroidJNI::saveShareCallback();
}

std::string Desktop::language() {
    const Handle<SDL_Locale, SDL_free> locales{SDL_GetPreferredLocales()};
    return locales && locales->language ? locales->language : "";
}

void Desktop::messageBox(const std::string& title, const std::string& text) {
    if (const auto why = boxFailure(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text, window_.sdl()))
        logWarning("the box \"{}\" could not be shown: {}", title, *why);
}

}  // namespace zv

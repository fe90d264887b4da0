/*
 * Holds the parts of the running engine together and drives them frame by frame. The free
 * functions such as `audio()` and `store()` reach those parts through `current`, so they work only
 * while an `Engine` exists. The first `surfaceCreated` launches the application; after that
 * `runFrame` runs the steps that are due and draws the director's scene once. Asset loading is
 * here too, with a record of the names already reported as bad.
 */
#include "engine/engine.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/store.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace zv {

// The scenes go first, while all that they use is still there.
struct Engine::Parts {
    Parts(Host& host, Application& application, Folders folders)
        : host(host), application(application), folders(std::move(folders)) {}

    Host& host;
    Application& application;
    Folders folders;
    std::set<std::string> badAssets;
    // Takes its path from `folders`, which is declared above and so is already filled in.
    // `writablePath` would not do, as it needs `current`.
    Store store{folders.writable + "/store.json"};
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    HttpClient http;
    Director director;
};

namespace {

Engine::Parts* current = nullptr;

}  // namespace

Host& host() { return current->host; }
Application& application() { return current->application; }
Store& store() { return current->store; }
Audio& audio() { return current->audio; }
Renderer& renderer() { return current->renderer; }
TextureCache& textures() { return current->textures; }
HttpClient& http() { return current->http; }
Director& director() { return current->director; }

std::string Host::setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string assetPath(std::string_view name) {
    return fmt::format("{}/{}", current->folders.assets, name);
}

std::string writablePath(std::string_view name) {
    return fmt::format("{}/{}", current->folders.writable, name);
}

std::string readAsset(std::string_view name) {
    const std::string path = assetPath(name);
    const std::ifstream file{path, std::ios::binary};
    std::ostringstream bytes;
    if (file) bytes << file.rdbuf();
    // An empty file counts as one that cannot be read.
    if (!file || bytes.view().empty())
        throw std::runtime_error{fileProblem(path, "it cannot be read")};
    return std::move(bytes).str();
}

void reportBadAsset(const std::string& name, std::string_view reason) {
    // Loaders say what is wrong in words; this keeps a stray byte of the file out of the log.
    constexpr std::size_t kLongest = 200;
    // Only the first report of a name reaches the log and the trace.
    if (!current->badAssets.insert(name).second) return;
    logError("cannot load \"{}\": {}", printable(name, kLongest), printable(reason, kLongest));
    trace("missing", name);
}

Engine::Engine(Host& host, Application& application, Folders folders)
    : parts_(std::make_unique<Parts>(host, application, std::move(folders))) {
    // Until this line the accessors have no parts to return, so no part may call them from its
    // constructor.
    current = parts_.get();
}

Engine::~Engine() {
    // `current` stays set while the parts are destroyed, because what they own may still call the
    // accessors: a `LoopedEffect` stops its sound through `audio()`.
    parts_.reset();
    current = nullptr;
}

void Engine::surfaceCreated(Pixels size) {
    // The application is launched once. On later calls the renderer only forgets its old context.
    if (std::exchange(launched_, true)) {
        renderer().forgetContext();
        trace("notice", "event_come_to_foreground");
        return;
    }
    setViewport({{}, size});
    setSurfaceSize(size);
    application().launch();
}

Vec2 Engine::toCanvas(Vec2 pixel) const {
    // With a viewport at (100, 0) of 2048 by 1536, the pixel (1124, 768) becomes (512, 384). The
    // lower limit of 1 avoids dividing by zero when the viewport is empty. Nothing is flipped, so
    // `pixel` has to count y upwards as the canvas does.
    return (pixel - viewport_.origin) / glm::max(viewport_.size, 1.0f) * kCanvas;
}

bool Engine::step() {
    parts_->http.poll();
    return parts_->director.step();
}

void Engine::draw() {
    renderer().beginFrame(viewport_);
    if (Scene* scene = director().scene()) scene->drawTree(Transform{1});
    renderer().flush();
}

float Engine::drawChanges() {
    renderer().beginChanges(viewport_, surface_);
    if (Scene* scene = director().scene()) scene->drawTree(Transform{1});
    return renderer().endChanges();
}

void Engine::forgetKept() { renderer().forgetKept(); }

void Engine::showKept() { renderer().showKept(); }

void Engine::keepOnSurface(bool isOnSurface) { renderer().keepOnSurface(isOnSurface); }

const std::vector<Rect>& Engine::drawnParts() const { return renderer().drawnParts(); }

void Engine::stepTo(FrameClock::Time now) {
    for (int due = clock_.stepsDue(now); due > 0; --due) {
        if (!step()) continue;
        // The time that goes into building and first drawing a screen is not taken out of its fade.
        clock_.restart();
        // Steps still due are dropped: if the first of three returns true, the other two are not
        // run.
        break;
    }
}

void Engine::runFrame(FrameClock::Time now) {
    stepTo(now);
    // Draws once however many steps were run, even if none was due.
    draw();
}

}  // namespace zv

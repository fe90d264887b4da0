/*
 * Paints into a texture through a framebuffer and rebuilds both when the GL context has changed.
 * paint() makes the canvas the renderer's target, and the renderer reports each submitted batch to
 * remember(). prepare() replays those batches over copy_, so it comes before any use of the
 * framebuffer.
 */
#include "engine/render/canvas.h"

#include <GLES2/gl2.h>

namespace zv {
namespace {

// A history of this length takes about as much memory as the copy that replaces it.
constexpr std::size_t kLongestHistory = 120'000;

}  // namespace

Canvas::Canvas(Pixels size)
    : size_(size), texture_(std::make_shared<Texture>("canvas", size, [this](Image& image) {
          image = copy_;
          image.resize(size_);
      })) {
    texture_->isCanvas_ = true;
}

Canvas::~Canvas() {
    if (context_ == Renderer::context()) glDeleteFramebuffers(1, &framebuffer_);
}

void Canvas::prepare() {
    if (context_ == Renderer::context()) return;
    context_ = Renderer::context();

    glGenFramebuffers(1, &framebuffer_);
    // Binds the new framebuffer, which must happen before the texture is attached to it.
    Canvas* before = renderer().drawInto(this);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->prepare(),
                           0);

    for (const Batch& batch : history_) {
        // submit() goes past remember(), so the history does not grow while it is walked.
        renderer().submit(batch);
        growInkedBox(batch);
    }
    renderer().drawInto(before);
}

const std::shared_ptr<Texture>& Canvas::texture() {
    prepare();
    return texture_;
}

void Canvas::paint(const std::function<void()>& drawing) {
    prepare();
    Canvas* before = renderer().drawInto(this);
    drawing();
    renderer().drawInto(before);

    // Checked after drawInto() has flushed the last batch into the history. At six vertices a
    // quad, the limit is 20,000 quads.
    if (historyVertices_ > kLongestHistory) {
        copy_ = read();
        history_.clear();
        historyVertices_ = 0;
    }
}

void Canvas::remember(const Batch& batch) {
    ++texture_->drawnInto_;
    history_.push_back(batch);
    historyVertices_ += batch.vertices.size();
    growInkedBox(batch);
}

void Canvas::growInkedBox(const Batch& batch) {
    // Such a batch adds no colour. The box may be too large but not too small, since
    // Renderer::draw() leaves out what lies beyond it.
    if (batch.blend.source == BlendFactor::Zero) return;
    Rect& inked = texture_->inkedBox_;
    for (const Vertex& vertex : batch.vertices) {
        const Rect around = Rect::around(vertex.position, {2, 2});
        inked = inked.empty() ? around : inked.joined(around);
    }
}

void Canvas::clear() {
    // Dropped first, so that prepare() has nothing to replay.
    copy_ = {};
    history_.clear();
    historyVertices_ = 0;
    paint([] { glClear(GL_COLOR_BUFFER_BIT); });
    texture_->inkedBox_ = {};
    ++texture_->drawnInto_;
}

Image Canvas::read() {
    prepare();
    Image image{size_};
    Canvas* before = renderer().drawInto(this);
    // Needs no row swap: drawInto() flips canvases, so at height 100, y = 100 lands at -1, GL's
    // first row.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    renderer().drawInto(before);
    return image;
}

}  // namespace zv

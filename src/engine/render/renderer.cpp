#include "engine/render/renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/render/canvas.h"

namespace zv {
namespace {

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    uniform vec4 projection;
    varying vec2 vUv;
    varying vec4 vColor;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        vUv = uv;
        vColor = color;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 vUv;
    varying vec4 vColor;
    void main() { gl_FragColor = texture2D(picture, vUv) * vColor; })";

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};

unsigned currentContext = 0;

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, kVertexShader},
                                       std::pair{GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error{"OpenGL ES 2 does not work; install a graphics driver"};
    return program;
}

GLenum glFactor(BlendFactor factor) {
    constexpr std::array<GLenum, 3> kFactors{GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

/// Pixels a side of the tiles that a frame drawn by changes is compared in.
constexpr int kTile = 16;

std::uint64_t mixed(std::uint64_t sofar, std::uint64_t next) {
    std::uint64_t z = sofar + next + 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

/// All that decides how a batch's quads come out, but for their corners.
std::uint64_t hashOfState(const Batch& batch) {
    const auto [serial, drawnInto] = batch.texture->pictureKey();
    const auto blend = static_cast<std::uint64_t>(batch.blend.source) << 8 |
                       static_cast<std::uint64_t>(batch.blend.destination);
    return mixed(mixed(mixed(0, serial), drawnInto), blend);
}

std::uint64_t hashOfQuad(std::uint64_t state, std::span<const Vertex, 6> vertices) {
    std::uint64_t hash = state;
    for (const Vertex& vertex : vertices) {
        for (const float value : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y})
            hash = mixed(hash, std::bit_cast<std::uint32_t>(value));
        const Pixel color = vertex.color;
        hash = mixed(hash, std::uint64_t{color.r} << 24 | std::uint64_t{color.g} << 16 |
                               std::uint64_t{color.b} << 8 | color.a);
    }
    return hash;
}

// What drawing costs on a renderer without a graphics card, where a frame is dearest, in the time
// that blending a pixel takes. Each part that is drawn is cleared, unless a picture hides it all,
// and each batch that reaches it is drawn in it. Clearing a pixel is a tenth of blending it.
constexpr float kClearPixels = 8'000;
constexpr float kDrawCallPixels = 2'000;
constexpr float kClearShare = 0.1f;
/// The estimate is rough, so parts are drawn only where they are sure to cost less.
constexpr float kSureSaving = 0.8f;

/// Whether the quad's sides run along the axes, so that its box is all of it.
bool isUpright(std::span<const Vertex, 6> quad) {
    // Drawn as two triangles, 0 1 2 and 0 2 3.
    const Vec2 a = quad[0].position;
    const Vec2 b = quad[1].position;
    const Vec2 c = quad[2].position;
    const Vec2 d = quad[5].position;
    return (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
}

float areaOf(const Rect& box) { return box.empty() ? 0 : box.size.x * box.size.y; }

Rect overlap(const Rect& one, const Rect& other) {
    return Rect::between(glm::max(one.origin, other.origin), glm::min(one.far(), other.far()));
}

/// The pixels that are drawn in a box whatever way the renderer rounds its corners: a pixel is
/// drawn where its middle lies in a quad, and a corner is rounded to a small fraction of a pixel.
Rect pixelsWithin(const Rect& box) {
    constexpr float kRounding = 1.0f / 64;
    if (box.empty()) return {};
    return Rect::between(glm::floor(box.origin - 0.5f + kRounding) + 1.0f,
                         glm::ceil(box.far() - 0.5f - kRounding));
}

/// Rows from the bottom, and from the left in a row.
std::size_t tileAt(Pixels tiles, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(tiles.x) +
           static_cast<std::size_t>(x);
}

}  // namespace

Pixel premultiplied(Rgba color) {
    color = glm::clamp(color, 0.0f, 1.0f);
    return color * Rgba{color.a, color.a, color.a, 1} * 255.0f + 0.5f;
}

Renderer::Renderer() { forgetContext(); }

Renderer::~Renderer() { glDeleteProgram(program_); }

unsigned Renderer::context() { return currentContext; }

void Renderer::forgetContext() {
    ++currentContext;
    batch_ = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surfaceFramebuffer_);

    program_ = linkProgram();
    glUseProgram(program_);
    projection_ = glGetUniformLocation(program_, "projection");
    for (const GLuint attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 0);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    canBlit_ = version && std::string_view{version}.starts_with("OpenGL ES 3");
}

void Renderer::beginFrame(const Rect& viewport) {
    if (kept_.isOnSurface) forgetKept();
    viewport_ = viewport;
    drawInto(nullptr);
    glClear(GL_COLOR_BUFFER_BIT);
}

Canvas* Renderer::drawInto(Canvas* canvas) {
    flush();
    if (canvas) {
        // Upside down, so that a canvas has its top row first like every other texture.
        const Pixels size = canvas->size();
        glBindFramebuffer(GL_FRAMEBUFFER, canvas->framebuffer_);
        glViewport(0, 0, size.x, size.y);
        glUniform4f(projection_, 2 / Vec2{size}.x, -2 / Vec2{size}.y, -1, 1);
    } else {
        const Pixels origin = viewport_.origin;
        const Pixels size = viewport_.size;
        glBindFramebuffer(GL_FRAMEBUFFER, surfaceFramebuffer_);
        glViewport(origin.x, origin.y, size.x, size.y);
        glUniform4f(projection_, 2 / kCanvas.x, 2 / kCanvas.y, -1, -1);
    }
    return std::exchange(canvas_, canvas);
}

bool Renderer::shows(const Rect& box) const {
    return !box.empty() && box.meets({{}, canvas_ ? Vec2{canvas_->size()} : kCanvas});
}

void Renderer::draw(const std::shared_ptr<Texture>& texture, const Rect& region,
                    const Transform& transform, Rgba color, Blend blend) {
    if (color.a <= 0 || !shows(transformed(transform, region))) return;

    // Filling pixels is nearly all the cost of a frame without a graphics card: leave out clear
    // margins, and do not blend what is opaque.
    texture->prepare();
    Vec2 low = region.origin;
    Vec2 high = region.far();
    if (blend.destination != BlendFactor::Zero) {
        low = glm::max(low, texture->inkedBox().origin);
        high = glm::min(high, texture->inkedBox().far());
        if (Rect::between(low, high).empty()) return;
    }
    if (blend == Blend{} && texture->isOpaque() && color.a >= 1) blend = kReplace;

    const auto corner = [&, tint = premultiplied(color)](Vec2 pixel) {
        return Vertex{transformed(transform, pixel), texture->uvOf(pixel), tint};
    };
    draw(texture, {corner(low), corner({high.x, low.y}), corner(high), corner({low.x, high.y})},
         blend);
}

void Renderer::draw(const std::shared_ptr<Texture>& texture, const std::array<Vertex, 4>& corners,
                    Blend blend) {
    if (texture != batch_.texture || blend != batch_.blend) {
        flush();
        batch_.texture = texture;
        batch_.blend = blend;
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) batch_.vertices.push_back(corners[corner]);
}

void Renderer::flush() {
    if (batch_.vertices.empty()) return;
    if (!canvas_ && kept_.isRecording) {
        record(batch_);
    } else {
        submit(batch_);
        if (canvas_) canvas_->remember(batch_);
    }
    batch_.vertices.clear();
    batch_.texture.reset();
}

void Renderer::submit(const Batch& batch) {
    glBindTexture(GL_TEXTURE_2D, batch.texture->prepare());
    (batch.blend == kReplace ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(glFactor(batch.blend.source), glFactor(batch.blend.destination));

    const Vertex& first = batch.vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
    ++drawCalls_;
}

Image Renderer::readFrame() {
    flush();
    return readViewport(viewport_);
}

Image Renderer::readViewport(const Rect& viewport) {
    const Pixels origin = viewport.origin;
    Image image{Pixels{viewport.size}};
    glReadPixels(origin.x, origin.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    // GL gives the bottom row first.
    const auto row = [&](std::ptrdiff_t y) { return image.pixels.begin() + y * image.size.x; };
    for (int y = 0; y < image.size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.size.y - 1 - y));
    }
    return image;
}

void Renderer::Kept::prepare(Pixels surface) {
    const bool hasPicture = texture != 0 || isOnSurface;
    if (context == Renderer::context() && size == surface && hasPicture) return;
    letPictureGo();
    context = Renderer::context();
    size = surface;
    tiles.clear();
    if (isOnSurface) return;

    texture = newGlTexture(Filter::PixelForPixel);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    // In the order of a window's pixels where the driver can, so that it may show the picture by
    // copying memory; else in the order that every driver draws into.
    while (glGetError() != GL_NO_ERROR) {
    }
    for (const GLenum format : {GLenum{GL_BGRA_EXT}, GLenum{GL_RGBA}}) {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format,
                     GL_UNSIGNED_BYTE, nullptr);
        if (glGetError() != GL_NO_ERROR) continue;
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) break;
    }
}

void Renderer::Kept::letPictureGo() {
    if (texture != 0 && context == Renderer::context()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    texture = 0;
    framebuffer = 0;
}

void Renderer::keepOnSurface(bool isOnSurface) {
    if (isOnSurface == kept_.isOnSurface) return;
    kept_.letPictureGo();
    kept_.isOnSurface = isOnSurface;
    forgetKept();
}

unsigned Renderer::keptFramebuffer() const {
    return kept_.isOnSurface ? static_cast<unsigned>(surfaceFramebuffer_) : kept_.framebuffer;
}

void Renderer::beginChanges(const Rect& viewport, Pixels surface) {
    flush();
    kept_.prepare(surface);
    // The kept picture's tiles are of its own viewport, whatever was drawn whole since.
    if (viewport.origin != kept_.viewport.origin || viewport.size != kept_.viewport.size)
        kept_.tiles.clear();
    kept_.viewport = viewport;
    viewport_ = viewport;
    drawInto(nullptr);

    const Pixels tiles = (kept_.size + kTile - 1) / kTile;
    kept_.next.assign(tileAt(tiles, 0, tiles.y), 0);
    kept_.isRecording = true;
}

void Renderer::record(const Batch& batch) {
    const Vec2 scale = viewport_.size / kCanvas;
    const Pixels tiles = (kept_.size + kTile - 1) / kTile;
    const std::uint64_t state = hashOfState(batch);

    const Rect surface{{}, Vec2{kept_.size}};
    // A batch that does not blend hides all below it, where a quad of it is a rectangle.
    const bool hides = batch.blend.destination == BlendFactor::Zero;
    Rect batchBox;
    Rect cover;
    float area = 0;
    const std::span<const Vertex> vertices = batch.vertices;
    for (std::size_t first = 0; first + 6 <= vertices.size(); first += 6) {
        const auto quad = vertices.subspan(first).first<6>();
        Vec2 low{INFINITY};
        Vec2 high{-INFINITY};
        for (const Vertex& corner : quad) {
            const Vec2 pixel = viewport_.origin + corner.position * scale;
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        const Rect box = Rect::between(low, high);
        batchBox = batchBox.empty() ? box : batchBox.joined(box);
        area += areaOf(overlap(box, surface));
        if (hides && isUpright(quad) && areaOf(box) > areaOf(cover)) cover = box;

        // Every tile that a pixel of the quad may lie in, each edge taken as inside.
        const Pixels from = glm::max(Pixels{glm::floor(low / float{kTile})}, Pixels{0});
        const Pixels to = glm::min(Pixels{glm::floor(high / float{kTile})}, tiles - 1);
        const std::uint64_t hash = hashOfQuad(state, quad);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                std::uint64_t& tile = kept_.next[tileAt(tiles, x, y)];
                tile = mixed(tile, hash);
            }
        }
    }
    // Only the viewport is drawn in.
    kept_.recorded.push_back({batch, batchBox, area, pixelsWithin(overlap(cover, viewport_))});
}

/// The first batch that must be drawn in this part: the last that hides all of it, or else the
/// first, on the part cleared.
std::optional<std::size_t> Renderer::occluderOf(const Rect& part) const {
    for (std::size_t i = kept_.recorded.size(); i-- > 0;) {
        const Rect& cover = kept_.recorded[i].occluded;
        if (!cover.empty() && glm::all(glm::lessThanEqual(cover.origin, part.origin)) &&
            glm::all(glm::greaterThanEqual(cover.far(), part.far()))) {
            return i;
        }
    }
    return std::nullopt;
}

/// The tiles that differ from the last frame, joined into rectangles: runs along a row, and runs
/// of the same width in the rows above one another.
std::vector<Rect> Renderer::changedParts() const {
    const Pixels tiles = (kept_.size + kTile - 1) / kTile;
    const auto isChanged = [&](int x, int y) {
        const std::size_t tile = tileAt(tiles, x, y);
        return kept_.tiles.empty() || kept_.tiles[tile] != kept_.next[tile];
    };
    std::vector<Rect> parts;
    std::vector<std::size_t> below;  // The parts that reach the row below this one.
    for (int y = 0; y < tiles.y; ++y) {
        std::vector<std::size_t> here;
        for (int x = 0; x < tiles.x;) {
            if (!isChanged(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles.x && isChanged(x, y)) ++x;
            const Rect run{Vec2{start, y} * float{kTile}, Vec2{x - start, 1} * float{kTile}};
            const auto same = std::ranges::find_if(below, [&](std::size_t part) {
                return parts[part].origin.x == run.origin.x && parts[part].size.x == run.size.x;
            });
            if (same != below.end()) {
                parts[*same].size.y += kTile;
                here.push_back(*same);
            } else {
                parts.push_back(run);
                here.push_back(parts.size() - 1);
            }
        }
        below = std::move(here);
    }
    for (Rect& part : parts)
        part = Rect::between(part.origin, glm::min(part.far(), Vec2{kept_.size}));
    return parts;
}

float Renderer::costOf(const Rect& part) const {
    const std::optional<std::size_t> occluder = occluderOf(part);
    float cost = occluder ? 0 : kClearPixels + kClearShare * areaOf(part);
    for (const Kept::Recorded& drawn : std::span{kept_.recorded}.subspan(occluder.value_or(0))) {
        if (!drawn.box.meets(part)) continue;
        cost += kDrawCallPixels + std::min(drawn.area, areaOf(overlap(drawn.box, part)));
    }
    return cost;
}

/// The changed parts, each joined with another where drawing the two as one box costs less than
/// drawing them apart; or one box around them all, where that costs less still.
std::vector<Rect> Renderer::partsToDraw(std::span<const Rect> changed) const {
    struct Costed {
        Rect part;
        float cost;
    };
    // Each part is held against every other: past this many, that would take longer than it saves.
    constexpr std::size_t kMostJoined = 64;
    std::vector<Costed> joined;
    for (const Rect& part : changed) {
        const Costed alone{part, costOf(part)};
        if (changed.size() > kMostJoined) {
            joined.push_back(alone);
            continue;
        }
        Costed* partner = nullptr;
        Costed together;
        float saving = 0;
        for (Costed& other : joined) {
            const Rect both = other.part.joined(part);
            const float cost = costOf(both);
            if (other.cost + alone.cost - cost <= saving) continue;
            saving = other.cost + alone.cost - cost;
            partner = &other;
            together = {both, cost};
        }
        if (partner) {
            *partner = together;
        } else {
            joined.push_back(alone);
        }
    }

    float cost = 0;
    Rect all;
    for (const Costed& part : joined) {
        cost += part.cost;
        all = all.empty() ? part.part : all.joined(part.part);
    }
    if (joined.empty() || cost < kSureSaving * costOf(all)) {
        std::vector<Rect> parts(joined.size());
        std::ranges::transform(joined, parts.begin(), &Costed::part);
        return parts;
    }
    return {all};
}

float Renderer::endChanges() {
    flush();
    kept_.isRecording = false;
    kept_.drawn = partsToDraw(changedParts());
    kept_.tiles.swap(kept_.next);
    const float drawn = drawKeptParts();

    // Held past the frame, its batches would keep the last screen's pictures from being let go.
    kept_.recorded.clear();
    return drawn / areaOf({{}, Vec2{kept_.size}});
}

/// In pixels.
float Renderer::drawKeptParts() {
    if (kept_.drawn.empty()) return 0;
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer());
    glEnable(GL_SCISSOR_TEST);
    float drawn = 0;
    for (const Rect& part : kept_.drawn) {
        const Pixels origin = part.origin;
        const Pixels size = part.size;
        glScissor(origin.x, origin.y, size.x, size.y);
        const std::optional<std::size_t> occluder = occluderOf(part);
        if (!occluder) glClear(GL_COLOR_BUFFER_BIT);
        for (const Kept::Recorded& each : std::span{kept_.recorded}.subspan(occluder.value_or(0))) {
            if (each.box.meets(part)) submit(each.batch);
        }
        drawn += areaOf(part);
    }
    glDisable(GL_SCISSOR_TEST);
    drawInto(nullptr);
    return drawn;
}

void Renderer::showKept() {
    flush();
    if (kept_.isOnSurface) return;
    // A driver of OpenGL ES 3 can copy it as it is, where drawing it would shade every pixel.
    if (canBlit_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surfaceFramebuffer_);
        glBlitFramebuffer(0, 0, kept_.size.x, kept_.size.y, 0, 0, kept_.size.x, kept_.size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        drawInto(nullptr);
        return;
    }
    const Vec2 size = kept_.size;
    const auto corner = [size](Vec2 at) { return Vertex{at * size, at, Pixel{255}}; };
    const std::array<Vertex, 6> quad{corner({0, 0}), corner({1, 0}), corner({1, 1}),
                                     corner({0, 0}), corner({1, 1}), corner({0, 1})};
    glBindFramebuffer(GL_FRAMEBUFFER, surfaceFramebuffer_);
    glViewport(0, 0, kept_.size.x, kept_.size.y);
    glUniform4f(projection_, 2 / size.x, 2 / size.y, -1, -1);
    glBindTexture(GL_TEXTURE_2D, kept_.texture);
    glDisable(GL_BLEND);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &quad[0].uv);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &quad[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
    ++drawCalls_;
    drawInto(nullptr);
}

Image Renderer::readKept() {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer());
    Image image = readViewport(kept_.viewport);
    drawInto(nullptr);
    return image;
}

}  // namespace zv

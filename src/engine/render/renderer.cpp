#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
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
}

void Renderer::beginFrame(const Rect& viewport) {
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
    submit(batch_);
    if (canvas_) canvas_->remember(batch_);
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
    const Pixels origin = viewport_.origin;
    Image image{Pixels{viewport_.size}};
    glReadPixels(origin.x, origin.y, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());

    // GL gives the bottom row first.
    const auto row = [&](std::ptrdiff_t y) { return image.pixels.begin() + y * image.size.x; };
    for (int y = 0; y < image.size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.size.y - 1 - y));
    }
    return image;
}

}  // namespace zv

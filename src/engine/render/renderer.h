// Draws textured quads with OpenGL ES 2, in one batch that is flushed when its state changes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace zv {

enum class BlendFactor { Zero, One, OneMinusSourceAlpha };

/// How a premultiplied source is mixed with what is already there.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

/// Clears the whole rectangle of a sprite, whatever its picture.
inline constexpr Blend kEraseBox{BlendFactor::Zero, BlendFactor::Zero};
/// Clears where the picture is opaque.
inline constexpr Blend kEraseShape{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};

struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< From the picture's top left.
    Pixel color;
};

/// Triangles that share all their state.
struct Batch {
    std::shared_ptr<Texture> texture;
    Blend blend;
    std::vector<Vertex> vertices;
};

Pixel premultiplied(Rgba color);

class Canvas;

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Counts GL contexts. A GL name is good only in the one it was made in.
    static unsigned context();
    void forgetContext();

    /// Clears the surface and stretches the canvas over `viewport`.
    void beginFrame(const Rect& viewport);

    /// Draws the part `region` of a texture, in pixels from its bottom left, where `transform`
    /// puts those pixels.
    void draw(const std::shared_ptr<Texture>& texture, const Rect& region,
              const Transform& transform, Rgba color, Blend blend = {});

    /// The corners go round the quad.
    void draw(const std::shared_ptr<Texture>& texture, const std::array<Vertex, 4>& corners,
              Blend blend = {});

    /// Whether anything of this box would land on what is being drawn into.
    bool shows(const Rect& box) const;

    void flush();

    /// What the viewport holds now.
    Image readFrame();

    /// Since the renderer was made.
    int drawCalls() const { return drawCalls_; }

private:
    friend class Canvas;

    /// Null is the surface. Gives back where drawing went before.
    Canvas* drawInto(Canvas* canvas);
    void submit(const Batch& batch);

    Batch batch_;
    Canvas* canvas_ = nullptr;
    Rect viewport_;
    int surfaceFramebuffer_ = 0;
    unsigned program_ = 0;
    int projection_ = 0;
    int drawCalls_ = 0;
};

Renderer& renderer();

}  // namespace zv

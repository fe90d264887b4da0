// Draws textured quads with OpenGL ES 2, in one batch that is flushed when its state changes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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

    /// Like `beginFrame`, for a frame that goes into a picture of the surface's size, which is
    /// kept from one frame to the next. Only where the frame differs from the one drawn there
    /// before is it drawn: the surface is cut into tiles, and a tile is drawn again where the quads
    /// that reach it, their pictures, places, colours, blending and order, are not all as they
    /// were.
    void beginChanges(const Rect& viewport, Pixels surface);

    /// Draws what differs, and gives the share of the surface that it drew: 0 where nothing did.
    float endChanges();

    /// The parts of the surface that the last frame drawn by changes drew, in pixels from the
    /// bottom left.
    const std::vector<Rect>& drawnParts() const { return kept_.drawn; }

    /// Keeps the frames drawn by changes on the surface itself, with no picture beside it. Only a
    /// host that shows the surface without losing what it holds, a part at a time, may ask it; a
    /// whole frame drawn there is drawn over the kept one.
    void keepOnSurface(bool isOnSurface);

    /// The next frame is drawn whole.
    void forgetKept() { kept_.tiles.clear(); }

    /// Puts the kept picture on the surface, all of it, unless it is kept there already.
    void showKept();

    /// What the viewport of the kept picture holds now.
    Image readKept();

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
    Image readViewport(const Rect& viewport);

    /// What a frame drawn by changes is made of, and where it goes.
    struct Kept {
        bool isOnSurface = false;
        Pixels size;
        Rect viewport;
        unsigned context = 0;
        unsigned texture = 0;              // Of the picture, where there is one.
        unsigned framebuffer = 0;          // Of the picture.
        std::vector<std::uint64_t> tiles;  // Of the last frame drawn here; none before the first.
        std::vector<Rect> drawn;

        /// A batch of the frame being drawn, and where it draws on the surface.
        struct Recorded {
            Batch batch;
            Rect box;
            float area = 0;  // The pixels that its quads cover.
            Rect
                occluded;  // What it hides of all below, where it does not blend: it occludes that.
        };
        bool isRecording = false;
        std::vector<Recorded> recorded;  // In order.
        std::vector<std::uint64_t> next;

        void prepare(Pixels surface);
        void letPictureGo();
        ~Kept() { letPictureGo(); }
    };
    void record(const Batch& batch);
    std::vector<Rect> changedParts() const;
    std::optional<std::size_t> occluderOf(const Rect& part) const;
    float costOf(const Rect& part) const;
    std::vector<Rect> partsToDraw(std::span<const Rect> changed) const;
    float drawKeptParts();
    unsigned keptFramebuffer() const;
    Kept kept_;

    Batch batch_;
    Canvas* canvas_ = nullptr;
    Rect viewport_;
    int surfaceFramebuffer_ = 0;
    unsigned program_ = 0;
    int projection_ = 0;
    int drawCalls_ = 0;
    bool canBlit_ = false;
};

Renderer& renderer();

}  // namespace zv

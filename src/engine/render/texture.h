// Pictures on the graphics card. A texture is made when it is first drawn, so a screen pays only
// for what it shows, and made again from its source when the GL context has been lost.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/image.h"

namespace zv {

class Texture {
public:
    /// Fills an empty image.
    using Source = std::function<void(Image&)>;

    Texture(std::string name, Pixels size, Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }

    /// Makes the texture if need be, and gives its GL name. The two below are known from then on.
    unsigned prepare();

    /// How many textures have been made, of every picture and in every context.
    static std::uint64_t made() { return made_; }

    /// The box outside which it is clear, in pixels from the bottom left.
    const Rect& inkedBox() const { return inkedBox_; }
    bool isOpaque() const { return isOpaque_; }

    /// Whether the picture is clear at a point, in pixels from the bottom left; outside it, it is.
    /// Its alpha is read from its source the first time this is asked, and kept: most pictures are
    /// never asked, and a screen is built without it.
    bool isClearAt(Vec2 pixel);

    /// Tells this texture's pictures apart from those of every other, and from what this one
    /// showed before it was drawn into: the same key, the same picture.
    std::pair<std::uint64_t, std::uint64_t> pictureKey() const { return {serial_, drawnInto_}; }

    /// From those pixels to texture coordinates. A picture's clear margins are not kept.
    Vec2 uvOf(Vec2 pixel) const {
        const Vec2 fraction = (pixel - keptBox_.origin) / keptBox_.size;
        return {fraction.x, 1 - fraction.y};
    }

private:
    friend class Canvas;

    struct Ink {
        Pixels size;
        std::vector<bool> isInked;  // Top row first.
    };

    std::string name_;
    Pixels size_;
    Source source_;
    unsigned glName_ = 0;
    unsigned context_ = 0;
    Rect inkedBox_;
    Rect keptBox_;
    bool isOpaque_ = false;
    bool isCanvas_ = false;
    std::optional<Ink> ink_;
    std::uint64_t serial_;
    std::uint64_t drawnInto_ = 0;
    static inline std::uint64_t made_ = 0;
};

enum class Filter { Smooth, PixelForPixel };

/// A new GL texture, clamped at its edges and bound, without pixels yet.
unsigned newGlTexture(Filter filter);

class TextureCache {
public:
    /// A picture that cannot be loaded is reported, and stands as one of no size.
    std::shared_ptr<Texture> get(const std::string& file);

    /// Takes no picture from a sprite that is alive.
    void removeUnused();

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

TextureCache& textures();

}  // namespace zv

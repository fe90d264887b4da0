// Pixels in memory.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace zv {

/// Red, green, blue and alpha, premultiplied.
using Pixel = glm::vec<4, std::uint8_t>;

struct Image {
    Pixels size;
    std::vector<Pixel> pixels;  ///< Top row first.

    Image() = default;
    explicit Image(Pixels newSize) { resize(newSize); }

    /// Keeps its memory. The pixels that it had are left where they are in it.
    void resize(Pixels newSize) {
        size = newSize;
        pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    }

    /// The pixel at a point counted as on the canvas, from the bottom left.
    Pixel at(Pixels point) const { return pixels.at((size.y - 1 - point.y) * size.x + point.x); }

    /// Writes an 8-bit RGB PNG, or logs why not.
    bool save(const std::string& path) const;

    /// These throw `std::runtime_error` for a file that is missing or damaged.
    void read(const std::string& path);
    static Image load(const std::string& path);
    static Pixels sizeOf(const std::string& path);
    static Image ofText(const std::string& text, const std::string& fontPath, int fontSize);
};

}  // namespace zv

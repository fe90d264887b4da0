/*
 * Brings PNG files and rendered text into one form, tightly packed RGBA with premultiplied alpha,
 * and writes images out as RGB. Reading goes through OpenPng, which holds libpng's state from the
 * header on, so a size can be had without decoding the pixels. Failures to load throw; a failure
 * to save is logged and returned.
 */
#include "engine/render/image.h"

#include <SDL_ttf.h>
#include <png.h>

#include <stdexcept>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zv {
namespace {

// Checked before any pixels are allocated: at four bytes each, the largest image takes 64 MiB.
constexpr png_uint_32 kLongestSide = 4096;

/// libpng's complaint, in words for whoever reads the log.
std::runtime_error pngProblem(const std::string& path, std::string_view message) {
    // Otherwise it is such as "IDAT: CRC error", which names the damaged part in letters.
    const std::string words = message == "Read Error" ? "the PNG ends early"
                              : message == "Not a PNG file"
                                  ? "it is not a PNG"
                                  : fmt::format("the PNG is damaged ({})", message);
    return std::runtime_error{fileProblem(path, words)};
}

/// A PNG file whose header has been read.
struct OpenPng : png_image {
    // libpng needs the struct zeroed and its version set before the call. If this throws, the
    // destructor does not run; libpng has then freed its own state.
    explicit OpenPng(const std::string& path) : png_image{} {
        version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(this, path.c_str())) throw pngProblem(path, message);
    }

    OpenPng(const OpenPng&) = delete;
    OpenPng& operator=(const OpenPng&) = delete;
    ~OpenPng() { png_image_free(this); }

    Pixels size() const {
        if (width > kLongestSide || height > kLongestSide)
            throw std::runtime_error{"it is too large"};
        return {width, height};
    }
};

void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        // An int, since the products overflow eight bits. Red 200 at alpha 128 gives 25600 / 255,
        // cut to 100.
        const int alpha = pixel.a;
        if (alpha == 255 || pixel == Pixel{}) continue;
        pixel = {pixel.r * alpha / 255, pixel.g * alpha / 255, pixel.b * alpha / 255, alpha};
    }
}

}  // namespace

void Image::read(const std::string& path) {
    OpenPng png{path};
    // Read before the format is overwritten below, which asks libpng to convert to RGBA. A file
    // without alpha comes out opaque and needs no premultiplying.
    const bool hasAlpha = png.format & PNG_FORMAT_FLAG_ALPHA;
    resize(png.size());
    png.format = PNG_FORMAT_RGBA;
    // A stride of 0 means packed rows, top first. On failure the image already has its new size,
    // and its pixels may be partly written.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
        throw pngProblem(path, png.message);
    if (hasAlpha) premultiply(*this);
}

Image Image::load(const std::string& path) {
    Image image;
    image.read(path);
    return image;
}

Pixels Image::sizeOf(const std::string& path) { return OpenPng{path}.size(); }

Image Image::ofText(const std::string& text, const std::string& fontPath, int fontSize) {
    if (!TTF_WasInit()) TTF_Init();
    const Handle<TTF_Font, TTF_CloseFont> font{TTF_OpenFont(fontPath.c_str(), fontSize)};
    if (!font) throw std::runtime_error{fileProblem(fontPath, "it is not a font")};
    // White, so that the vertex colour it is multiplied by in the shader sets the text's colour.
    const Handle<SDL_Surface, SDL_FreeSurface> surface{
        TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255})};
    if (!surface) throw std::runtime_error{TTF_GetError()};

    Image image{{surface->w, surface->h}};
    // The surface's rows may be padded, hence its own pitch; the image's rows are exactly four
    // bytes a pixel. RGBA32 means that byte order on every machine.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), surface->w * 4);
    premultiply(image);
    return image;
}

bool Image::save(const std::string& path) const {
    // Drops alpha. As colours are premultiplied, the result looks as if laid over black: white at
    // alpha 128 is stored as grey 128.
    const std::vector<glm::vec<3, std::uint8_t>> rgb(pixels.begin(), pixels.end());
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = size.x;
    png.height = size.y;
    png.format = PNG_FORMAT_RGB;
    png.flags = PNG_IMAGE_FLAG_FAST;  // The share picture is written between two frames.

    const bool isSaved = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
    if (!isSaved) logError("cannot write {}: {}", path, png.message);
    return isSaved;
}

}  // namespace zv

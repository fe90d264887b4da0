#include "engine/render/image.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace zv {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr Uint32 kLongestSide = 4096;

Image premultiplied(const Surface& surface) {
    if (!surface) throw std::runtime_error{SDL_GetError()};

    Image image{{surface->w, surface->h}};
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                          surface->w * 4) != 0) {
        throw std::runtime_error{SDL_GetError()};
    }
    for (Pixel& pixel : image.pixels) {
        const int alpha = pixel.a;
        if (alpha == 255) continue;
        pixel = {pixel.r * alpha / 255, pixel.g * alpha / 255, pixel.b * alpha / 255, alpha};
    }
    return image;
}

}  // namespace

Image Image::load(const std::string& path) {
    return premultiplied(Surface{IMG_Load(path.c_str())});
}

Pixels Image::sizeOf(const std::string& path) {
    // A PNG opens with its signature, the length and name of its first chunk, and its size.
    constexpr Sint64 kSizeOffset = 16;
    const Handle<SDL_RWops, SDL_RWclose> file{SDL_RWFromFile(path.c_str(), "rb")};
    if (!file) throw std::runtime_error{"no such file"};
    if (!IMG_isPNG(file.get())) throw std::runtime_error{"not a PNG"};

    SDL_RWseek(file.get(), kSizeOffset, RW_SEEK_SET);
    const Uint32 width = SDL_ReadBE32(file.get());
    const Uint32 height = SDL_ReadBE32(file.get());
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
        throw std::runtime_error{"impossible size"};
    }
    return {width, height};
}

Image Image::ofText(const std::string& text, const std::string& fontPath, int fontSize) {
    if (!TTF_WasInit()) TTF_Init();
    const Handle<TTF_Font, TTF_CloseFont> font{TTF_OpenFont(fontPath.c_str(), fontSize)};
    if (!font) throw std::runtime_error{TTF_GetError()};
    return premultiplied(
        Surface{TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255})});
}

bool Image::save(const std::string& path) const {
    const Surface rgb{SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24)};
    const bool saved =
        rgb &&
        SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.x * 4,
                          SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
        IMG_SavePNG(rgb.get(), path.c_str()) == 0;
    if (!saved) logError("cannot write {}: {}", path, SDL_GetError());
    return saved;
}

}  // namespace zv

/*
 * Turns images into GL textures when they are first needed and again in each new GL context,
 * keeping only the box that holds ink. Images store their top row first while boxes and points
 * count up from the bottom left, so the helpers here flip y. The inked box is measured before the
 * crop, and the kept box must match what is uploaded, since uvOf maps pixels through it. The cache
 * shares one texture per file, whose source reads the file again whenever pixels are wanted.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>

#include "engine/platform/files.h"
#include "engine/render/renderer.h"

namespace zv {
namespace {

Rect inkedBoxOf(const Image& image) {
    const auto isInked = [](Pixel pixel) { return pixel.a != 0; };
    Vec2 low = image.size;
    Vec2 high;
    for (int y = 0; y < image.size.y; ++y) {
        const auto row = std::span{image.pixels}.subspan(
            static_cast<std::size_t>(image.size.y - 1 - y) * image.size.x, image.size.x);
        const auto first = std::find_if(row.begin(), row.end(), isInked);
        if (first == row.end()) continue;
        // The base of a reverse iterator is one past the inked pixel: ink in columns 3 to 5 gives
        // 3 and 6, which the margin widens to 2 and 7.
        const auto last = std::find_if(row.rbegin(), row.rend(), isInked).base();
        low = glm::min(low, Vec2{first - row.begin(), y});
        high = glm::max(high, Vec2{last - row.begin(), y + 1});
    }
    // One pixel more on each side keeps the filtered edge soft.
    return Rect::between(glm::max(low - 1.0f, 0.0f), glm::min(high + 1.0f, Vec2{image.size}));
}

/// In place: no row moves forward.
void crop(Image& image, const Rect& box) {
    const Pixels size = box.size;
    // The box counts from the bottom and rows from the top: in an image 10 high, a box reaching up
    // to 7 starts at row 3.
    const Pixels topLeft{box.origin.x, static_cast<float>(image.size.y) - box.far().y};
    if (size == image.size) return;

    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        const auto from = image.pixels.begin() + (topLeft.y + y) * image.size.x + topLeft.x;
        const auto to = image.pixels.begin() + y * size.x;
        if (from != to) std::copy(from, from + size.x, to);
    }
    // Comes last, since the copies step through the old rows by image.size.x.
    image.resize(size);
}

}  // namespace

// The filter must be set even for smooth pictures: GL's default for shrinking wants mipmaps, and
// none are made here.
unsigned newGlTexture(Filter filter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const GLint sampling = filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

Texture::Texture(std::string name, Pixels size, Source source)
    : name_(std::move(name)), size_(size), source_(std::move(source)) {
    static std::uint64_t made = 0;
    serial_ = ++made;
}

Texture::~Texture() {
    // In a later context the same number may name another texture, so only a name from the current
    // one is deleted.
    if (glName_ != 0 && context_ == Renderer::context()) glDeleteTextures(1, &glName_);
}

unsigned Texture::prepare() {
    if (context_ == Renderer::context()) return glName_;
    // Set before the source runs, so a picture that fails is reported once per context and not at
    // every draw.
    context_ = Renderer::context();
    ++made_;

    // All pictures pass through one buffer: fresh memory costs more than decoding into it does.
    static Image image;
    image.resize({});
    try {
        source_(image);
    } catch (const std::exception& problem) {
        image.resize({});
        reportBadAsset(name_, problem.what());
    }
    inkedBox_ = inkedBoxOf(image);
    isOpaque_ =
        !isCanvas_ && std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 255; });
    // A canvas is kept whole, as drawing may land anywhere in it. So is a picture with an empty
    // inked box, for uvOf divides by the size of the kept box.
    keptBox_ = isCanvas_ || inkedBox_.empty() ? Rect{{}, image.size} : inkedBox_;
    crop(image, keptBox_);

    glName_ = newGlTexture(Filter::Smooth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size.x, image.size.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    return glName_;
}

bool Texture::isClearAt(Vec2 pixel) {
    if (!ink_) {
        Image image;
        try {
            source_(image);
        } catch (const std::exception&) {
            image = {};  // Reported when it is drawn.
        }
        // After a failure the size is zero, so every point counts as clear and the source is not
        // asked again.
        ink_ = Ink{image.size, {}};
        ink_->isInked.reserve(image.pixels.size());
        for (const Pixel& each : image.pixels) ink_->isInked.push_back(each.a != 0);
    }

    // Floor, not truncation, takes -0.5 to -1, which is outside. In a 10 by 10 picture (3.5, 0.2)
    // becomes (3, 0), the entry 9 * 10 + 3 = 93.
    const Pixels at = glm::floor(pixel);
    const Pixels size = ink_->size;
    if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) return true;
    return !ink_->isInked[static_cast<std::size_t>(size.y - 1 - at.y) * size.x + at.x];
}

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    auto& texture = textures_[file];
    if (texture) return texture;

    const std::string path = assetPath(file);
    Pixels size;
    try {
        size = Image::sizeOf(path);
    } catch (const std::exception& problem) {
        reportBadAsset(file, problem.what());
    }
    return texture =
               std::make_shared<Texture>(file, size, [path](Image& image) { image.read(path); });
}

void TextureCache::removeUnused() {
    // A count of one is the cache's own reference. Director::enter asks this once the new scene is
    // in place, so pictures that the new scene holds stay.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace zv

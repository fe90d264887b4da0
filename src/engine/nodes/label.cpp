/*
 * Renders a line of text into an image and wraps it in a texture named after the text, which the
 * sprite base then shows.
 */
#include "engine/nodes/label.h"

#include "engine/platform/files.h"

namespace zv {
namespace {

std::shared_ptr<Texture> lettering(const std::string& text, const std::string& font, int fontSize) {
    const std::string file = font.ends_with(".ttf") ? font : "system.ttf";
    Image image;
    try {
        image = Image::ofText(text, assetPath(file), fontSize);
    } catch (const std::exception& problem) {
        // The failure ends here: the label is still built, around the default-constructed image.
        reportBadAsset(file, problem.what());
    }
    // The lambda owns a copy of the image, so it can hand over the pixels after this function has
    // returned.
    return std::make_shared<Texture>(text, image.size, [image](Image& wanted) { wanted = image; });
}

}  // namespace

Label::Label(const std::string& text, const std::string& font, int fontSize)
    : Sprite(lettering(text, font, fontSize)) {}

}  // namespace zv

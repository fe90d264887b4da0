// A line of white text. Its `picture()` is the text.
#pragma once

#include "engine/nodes/sprite.h"

namespace zv {

class Label : public Sprite {
public:
    /// `font` is the name of a ".ttf" asset. Any other name asks for the system's font.
    Label(const std::string& text, const std::string& font, int fontSize);

    static std::shared_ptr<Label> create(const std::string& text, const std::string& font,
                                         int fontSize) {
        return std::make_shared<Label>(text, font, fontSize);
    }
};

}  // namespace zv

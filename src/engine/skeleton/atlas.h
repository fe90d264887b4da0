// The pictures of a skeleton: one page, and the place of each part on it.
#pragma once

#include <map>
#include <string>

#include "engine/core/geometry.h"

namespace zv {

struct Atlas {
    std::string page;
    std::map<std::string, Rect> regions;  ///< In pixels from the page's top left.

    /// Throws `std::runtime_error` for a text that is not an atlas.
    static Atlas parse(const std::string& text);
};

}  // namespace zv

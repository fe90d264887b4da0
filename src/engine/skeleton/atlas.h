// The pictures of a skeleton: the page that each part is on, and its place there.
#pragma once

#include <map>
#include <string>

#include "engine/core/geometry.h"

namespace zv {

struct Atlas {
    struct Region {
        std::string page;
        Rect box;  ///< In pixels from the page's top left.
    };

    std::map<std::string, Region> regions;

    /// Throws `std::runtime_error` for a text that is not an atlas.
    static Atlas parse(const std::string& text);
};

}  // namespace zv

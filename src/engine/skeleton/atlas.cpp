#include "engine/skeleton/atlas.h"

#include <sstream>
#include <stdexcept>

namespace zv {
namespace {

Vec2 pairOf(const std::string& text) {
    std::istringstream numbers{text};
    Pixels pair;
    char comma = 0;
    if (!(numbers >> pair.x >> comma >> pair.y) || comma != ',' || pair.x < 0 || pair.y < 0) {
        throw std::runtime_error{"not a pair of sizes:" + text};
    }
    return pair;
}

}  // namespace

Atlas Atlas::parse(const std::string& text) {
    // A line without a colon names the page or, after that, a region; its properties follow.
    Atlas atlas;
    Rect* region = nullptr;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines >> std::ws, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos && atlas.page.empty()) {
            atlas.page = line;
        } else if (colon == std::string::npos) {
            region = &atlas.regions[line];
        } else if (region && line.starts_with("xy:")) {
            region->origin = pairOf(line.substr(colon + 1));
        } else if (region && line.starts_with("size:")) {
            region->size = pairOf(line.substr(colon + 1));
        }
    }

    if (atlas.regions.empty()) throw std::runtime_error{"it has no regions"};
    for (const auto& [name, box] : atlas.regions) {
        if (box.empty()) throw std::runtime_error{"region " + name + " has no size"};
    }
    return atlas;
}

}  // namespace zv

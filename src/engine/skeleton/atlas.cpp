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
    // A line without a colon names a region, or after a blank line a page. Its properties follow.
    Atlas atlas;
    std::string page;
    Region* region = nullptr;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        line.erase(0, line.find_first_not_of(' '));
        const auto colon = line.find(':');
        if (line.empty() || page.empty()) {
            page = line;
            region = nullptr;
        } else if (colon == std::string::npos) {
            region = &(atlas.regions[line] = {page, {}});
        } else if (region && line.starts_with("xy:")) {
            region->box.origin = pairOf(line.substr(colon + 1));
        } else if (region && line.starts_with("size:")) {
            region->box.size = pairOf(line.substr(colon + 1));
        }
    }

    if (atlas.regions.empty()) throw std::runtime_error{"it has no regions"};
    for (const auto& [name, listed] : atlas.regions) {
        if (listed.box.empty()) throw std::runtime_error{"region " + name + " has no size"};
    }
    return atlas;
}

}  // namespace zv

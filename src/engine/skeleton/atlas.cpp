#include "engine/skeleton/atlas.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace zv {
namespace {

/// Told by its number: the text of a damaged line is no help in the log.
[[noreturn]] void fail(int line, const char* problem) {
    throw std::runtime_error{fmt::format("line {} {}", line, problem)};
}

Vec2 pairOf(const std::string& text, int line) {
    std::istringstream numbers{text};
    Pixels pair;
    char comma = 0;
    if (!(numbers >> pair.x >> comma >> pair.y) || comma != ',' || pair.x < 0 || pair.y < 0) {
        fail(line, "is not a pair of sizes");
    }
    return pair;
}

}  // namespace

Atlas Atlas::parse(const std::string& text) {
    // A line without a colon names a region, or after a blank line a page. Its properties follow.
    Atlas atlas;
    std::string page;
    Region* region = nullptr;
    int regionLine = 0;
    const auto endRegion = [&] {
        if (region && region->box.empty()) fail(regionLine, "names a region that has no size");
    };

    std::istringstream lines{text};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        line.erase(0, line.find_first_not_of(' '));
        const auto colon = line.find(':');
        if (line.empty() || page.empty()) {
            if (!line.empty() && !line.ends_with(".png")) fail(number, "should name a page, a PNG");
            endRegion();
            page = line;
            region = nullptr;
        } else if (colon == std::string::npos) {
            endRegion();
            region = &(atlas.regions[line] = {page, {}});
            regionLine = number;
        } else if (region && line.starts_with("xy:")) {
            region->box.origin = pairOf(line.substr(colon + 1), number);
        } else if (region && line.starts_with("size:")) {
            region->box.size = pairOf(line.substr(colon + 1), number);
        }
    }
    endRegion();

    if (atlas.regions.empty()) throw std::runtime_error{"it has no regions"};
    return atlas;
}

}  // namespace zv

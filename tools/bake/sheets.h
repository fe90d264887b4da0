// Art sheets: SVG files whose pictures are nested <svg> elements, side by side.
#pragma once

#include <map>
#include <set>

#include <pugixml.hpp>

#include "bake.h"

namespace zv::bake {

struct Box {
    double x, y, width, height;
};

struct Picture {
    std::string name;
    int width, height;  ///< In pixels.
    Box view;           ///< In the coordinates it is drawn in.
    std::string svg;    ///< Stands alone: it holds every shape that it uses, and no other.
};

struct PlacedPicture {
    Picture picture;
    int x, y;
};

class Sheets {
public:
    /// The pictures that carry this attribute, named by its value.
    std::vector<Picture> pictures(const Path& path, const char* marker);

    /// The sheet as an editor shows it.
    Picture whole(const Path& path);

private:
    struct Sheet {
        Path path;
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> elements;  // By id.
    };

    class Cutter;

    const Sheet& open(const Path& path);

    std::map<Path, Sheet> sheets_;
};

void drawPng(const std::vector<PlacedPicture>& pictures, int width, int height, const Path& png);

}  // namespace zv::bake

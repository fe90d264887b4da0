/*
 * Loads SVG sheets, cuts marked elements out of them as self-contained SVG texts, and draws such
 * texts into PNG files through librsvg and cairo. Each sheet is parsed once and kept in `sheets_`,
 * with an index from id to element that links are resolved through. `pictures` and `whole` open a
 * sheet and hand an element to a `Cutter`, which copies it and pulls in what its links reach,
 * opening further sheets on the way. Drawing needs only the finished text and a size, so it can
 * happen long after the cutting.
 */
#include "sheets.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "engine/core/handle.h"

namespace zv::bake {
namespace {

// Visits an element before its children, and skips text and comments.
void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

Box placeOf(pugi::xml_node picture) {
    return {picture.attribute("x").as_double(), picture.attribute("y").as_double(),
            picture.attribute("width").as_double(), picture.attribute("height").as_double()};
}

// Without a viewBox one unit is one pixel and the origin is the picture's own corner, wherever it
// lies on the sheet.
Box viewOf(pugi::xml_node picture) {
    Box view = placeOf(picture);
    view.x = view.y = 0;
    if (const auto viewBox = picture.attribute("viewBox")) {
        std::istringstream{viewBox.value()} >> view.x >> view.y >> view.width >> view.height;
    }
    return view;
}

// Strict comparisons let neighbours touch: a box from 0 to 10 does not overlap one that starts at
// 10.
bool overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Styles that SVG hands down from outer elements. The prefixes also take in the likes of
// `stroke-width` and `font-size`.
bool isInherited(const std::string& attribute) {
    return attribute.starts_with("stroke") || attribute.starts_with("fill") ||
           attribute.starts_with("font") || attribute == "color" || attribute == "text-anchor" ||
           attribute == "paint-order";
}

}  // namespace

/// Cuts one picture out. Shapes may come from any sheet, so every id gets its sheet's name in
/// front.
class Sheets::Cutter {
public:
    Cutter(Sheets& sheets, const Sheet& sheet, pugi::xml_node picture) : sheets_(sheets) {
        pugi::xml_node root = document_.append_copy(picture);
        // These place the picture on its sheet; cut out, it starts at its own origin.
        root.remove_attribute("x");
        root.remove_attribute("y");
        // A nested <svg> gets its namespace from the sheet's root, which is not copied.
        if (!root.attribute("xmlns")) root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        // Goes from the nearest ancestor outwards. The first value found stays, so a closer `fill`
        // beats one further out, as it does on the sheet.
        for (pugi::xml_node outer = picture.parent(); outer; outer = outer.parent()) {
            for (const pugi::xml_attribute style : outer.attributes()) {
                if (isInherited(style.name()) && !root.attribute(style.name()))
                    root.append_copy(style);
            }
        }

        // Stays outside `root` until `root` is relinked. Inside it, the walk would also reach
        // shapes brought in from elsewhere and put a second prefix on their ids.
        defs_ = document_.append_child("defs");
        relink(root, sheet);
        root.prepend_move(defs_);
    }

    std::string svg() const {
        std::ostringstream text;
        document_.save(text, "", pugi::format_raw);
        return text.str();
    }

private:
    // The id `arm` in cat/body.svg becomes `cat.body.arm`.
    static std::string uniqueId(const Sheet& sheet, const std::string& id) {
        return fmt::format("{}.{}.{}", sheet.path.parent_path().filename().string(),
                           sheet.path.stem().string(), id);
    }

    // `home` is the sheet that `copy` was taken from: its ids are named after it, and its links
    // are read from there.
    void relink(pugi::xml_node copy, const Sheet& home) {
        forEachElement(copy, [&](pugi::xml_node element) {
            for (pugi::xml_attribute attribute : element.attributes()) {
                const std::string name = attribute.name();
                const std::string value = attribute.value();
                if (name == "id") {
                    attribute = uniqueId(home, value).c_str();
                } else if (name == "href") {
                    attribute = bringIn(value, home).c_str();
                } else if (value.starts_with("url(")) {
                    // From `url(#a)` this takes 2 characters at 4, which is `#a`.
                    const std::string link = value.substr(4, value.find(')') - 4);
                    attribute = ("url(" + bringIn(link, home) + ')').c_str();
                }
            }
        });
    }

    /// Copies in what `link` points to, and gives the link to the copy.
    std::string bringIn(const std::string& link, const Sheet& from) {
        // `#a` stays in the same sheet; `other.svg#a` is sought beside the sheet that holds the
        // link.
        const auto hash = link.find('#');
        const Sheet& home =
            hash == 0 ? from : sheets_.open(from.path.parent_path() / link.substr(0, hash));
        const auto found = home.elements.find(link.substr(hash + 1));
        if (found == home.elements.end()) fail("{} does not exist", link);

        const std::string id = uniqueId(home, found->first);
        // The id is noted before the copy is relinked, so shapes that link to each other in a
        // circle end here, and a shape used twice is copied once.
        if (broughtIn_.insert(id).second) relink(defs_.append_copy(found->second), home);
        return '#' + id;
    }

    Sheets& sheets_;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    std::set<std::string> broughtIn_;
};

const Sheets::Sheet& Sheets::open(const Path& path) {
    // The canonical path makes different spellings of one file share an entry. A map never moves
    // its entries, so references to a sheet survive the opening of others.
    const auto [entry, isNew] = sheets_.try_emplace(std::filesystem::weakly_canonical(path));
    Sheet& sheet = entry->second;
    if (!isNew) return sheet;

    sheet.path = entry->first;
    if (const auto result = sheet.document.load_file(path.c_str()); !result) {
        fail("{} at byte {} of {}", result.description(), result.offset, path.filename().string());
    }
    forEachElement(sheet.document.document_element(), [&](pugi::xml_node element) {
        const auto id = element.attribute("id");
        // `emplace` refuses an id that is already there, which would make links to it ambiguous.
        if (id && !sheet.elements.emplace(id.value(), element).second) {
            fail("the id {} is used twice in {}", id.value(), path.filename().string());
        }
    });
    return sheet;
}

std::vector<Picture> Sheets::pictures(const Path& path, const char* marker) {
    const Sheet& sheet = open(path);
    std::vector<Picture> pictures;
    std::vector<Box> places;
    forEachElement(sheet.document.document_element(), [&](pugi::xml_node element) {
        const std::string name = element.attribute(marker).value();
        // A missing attribute reads as empty too.
        if (name.empty()) return;

        const Box place = placeOf(element);
        // Sizes are cut to whole pixels below, so 0.9 would become 0.
        if (place.width < 1 || place.height < 1) fail("{} has no width or height", name);
        // `places` and `pictures` grow together, so one index serves both.
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (overlap(places[i], place)) fail("{} lies on top of {}", name, pictures[i].name);
        }
        places.push_back(place);
        pictures.push_back({name, static_cast<int>(place.width), static_cast<int>(place.height),
                            viewOf(element), Cutter{*this, sheet, element}.svg()});
    });
    return pictures;
}

Picture Sheets::whole(const Path& path) {
    const Sheet& sheet = open(path);
    const pugi::xml_node root = sheet.document.document_element();
    // The size comes from the viewBox if there is one, not from the root's width and height.
    const Box view = viewOf(root);
    return {path.filename(), static_cast<int>(view.width), static_cast<int>(view.height), view,
            Cutter{*this, sheet, root}.svg()};
}

void drawPng(const std::vector<PlacedPicture>& pictures, int width, int height, const Path& png) {
    const Handle<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    const Handle<cairo_t, cairo_destroy> cairo{cairo_create(surface.get())};

    for (const auto& [picture, x, y] : pictures) {
        const RsvgRectangle place{1.0 * x, 1.0 * y, 1.0 * picture.width, 1.0 * picture.height};
        // Clips only ever shrink by intersection, so without the reset the second picture would be
        // confined to the first one's place. The clip itself keeps a picture from spilling over
        // its neighbours.
        cairo_reset_clip(cairo.get());
        cairo_rectangle(cairo.get(), place.x, place.y, place.width, place.height);
        cairo_clip(cairo.get());

        g_autoptr(GError) error = nullptr;
        const Handle<RsvgHandle, g_object_unref> svg{rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error)};
        if (!svg || !rsvg_handle_render_document(svg.get(), cairo.get(), &place, &error)) {
            fail("{}: {}", picture.name, error->message);
        }
    }
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        fail("cannot write {}", png.string());
    }
}

Jobs planPictures(Sheets& sheets, const Path& sheet) {
    Jobs jobs;
    for (const Picture& picture : sheets.pictures(sheet, "data-file")) {
        // The picture is captured by value, as the list it comes from is gone when the job runs.
        jobs.push_back(
            {sheet, {picture.name}, picture.svg, [picture](const Path& folder) {
                 drawPng({{picture, 0, 0}}, picture.width, picture.height, folder / picture.name);
             }});
    }
    return jobs;
}

}  // namespace zv::bake

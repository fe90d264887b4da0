// From a skeleton as it is written, short and in its sheet's coordinates (y down, turns clockwise),
// to the JSON, atlas and pages that the game loads. assets/README.md describes the source.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "sheets.h"
#include "system.h"

namespace zv::bake {
namespace {

using Json = nlohmann::ordered_json;

// A page is read when something on it is first drawn, so a wardrobe of small pages costs only what
// is being worn.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 400;  // Unless one part is taller.
// Pages are filtered linearly, which blends neighbouring pixels; the gap keeps parts out of each
// other's edges.
constexpr int kGutter = 2;

// A source is laid over the one it extends, which may extend another in turn. By the rules of a
// merge patch, objects merge key by key, an array replaces the whole earlier array, and null
// removes a key.
Json readSource(const Path& path, const Path& sources) {
    Json source = Json::parse(readFile(path), nullptr, true, /*ignore_comments=*/true);
    if (!source.contains("extends")) return source;

    Json base = readSource(sources / source.at("extends"), sources);
    base.merge_patch(source);
    return base;
}

// Does all its work in the constructor and leaves the result in the two public members. It keeps a
// reference to `source`, which must outlive it.
class Translation {
public:
    Translation(const Json& source, std::map<std::string, Picture> parts)
        : source_(source), parts_(std::move(parts)) {
        for (const auto& [name, bone] : source.at("bones").items()) addBone(name, bone);
        // Slots come before animations, whose timelines look up `boneOfSlot_`.
        for (const Json& slot : source.at("slots")) addSlot(slot);
        for (const auto& [name, animation] : source.at("animations").items()) {
            for (const auto& [target, timelines] : animation.items()) {
                for (const auto& [kind, keys] : timelines.items()) {
                    addTimeline(skeleton["animations"][name], target, kind, keys);
                }
            }
        }
    }

    Json skeleton;
    // Parts that a slot or a `show` key names. The others take no room on the pages.
    std::map<std::string, Picture> usedParts;

private:
    /// Where a point of the sheet lies, seen from a bone.
    Json offset(double x, double y, const std::string& bone) const {
        // With the pivot at (100, 200), the point (130, 180) gives x 30 and y 20: y is turned over
        // to point up.
        const Json& pivot = source_.at("bones").at(bone).at("at");
        return {{"x", x - pivot.at(0).get<double>()}, {"y", pivot.at(1).get<double>() - y}};
    }

    // `at` is a point of the sheet for every bone, and is made relative to the parent's here. A
    // bone without a parent gets no position.
    void addBone(const std::string& name, const Json& source) {
        Json bone{{"name", name}};
        if (source.contains("parent")) {
            bone["parent"] = source.at("parent");
            bone.update(offset(source.at("at").at(0), source.at("at").at(1), source.at("parent")));
        }
        // Clockwise on the sheet is negative in the output.
        if (source.contains("rotate")) bone["rotation"] = -source.at("rotate").get<double>();
        if (source.contains("scale")) {
            bone.update(
                {{"scaleX", source.at("scale").at(0)}, {"scaleY", source.at("scale").at(1)}});
        }
        skeleton["bones"].push_back(bone);
    }

    // A row is slot, bone and, optionally, part. Without a third entry the slot shows the part of
    // its own name; with null it starts empty.
    void addSlot(const Json& row) {
        const std::string name = row.at(0);
        const Json& part = row.size() > 2 ? row.at(2) : row.at(0);
        // Must precede `attach`, which asks for the slot's bone.
        boneOfSlot_[name] = row.at(1);

        Json slot{{"name", name}, {"bone", row.at(1)}};
        if (!part.is_null()) slot["attachment"] = attach(name, part);
        skeleton["slots"].push_back(slot);
    }

    const std::string& attach(const std::string& slot, const std::string& partName) {
        if (!parts_.contains(partName)) fail("no sheet has the part {}", partName);
        // Marks the part for packing. Attaching it to the same slot again only writes the same
        // values.
        const Picture& part = usedParts[partName] = parts_.at(partName);
        const auto [x, y, width, height] = part.view;

        Json& attachment = skeleton["skins"]["default"][slot][partName];
        // An attachment is placed by its centre: a view at (10, 20) of 40 by 60 has it at (30,
        // 50).
        attachment = offset(x + width / 2, y + height / 2, boneOfSlot_.at(slot));
        attachment.update({{"width", width}, {"height", height}});
        return part.name;
    }

    // A row starts with its time, then has the values of its kind, and may end with the name of a
    // curve.
    void addTimeline(Json& animation, const std::string& target, const std::string& kind,
                     const Json& rows) {
        // These two act on slots, the other kinds on bones, so the target is looked up
        // accordingly.
        const bool ofSlot = kind == "show" || kind == "alpha";
        if (ofSlot ? !boneOfSlot_.contains(target) : !source_.at("bones").contains(target)) {
            fail("there is no {} to {}", target, kind);
        }

        Json& timelines = animation[ofSlot ? "slots" : "bones"][target];
        for (const Json& row : rows) {
            const auto number = [&](std::size_t i) { return row.at(i).get<double>(); };
            const auto addKey = [&](const char* timeline, const Json& value) {
                Json key{{"time", number(0)}};
                key.update(value);
                // A row that names no curve ends in a number, and so gets the smooth curve that
                // starts and ends slowly. `show` switches at once and has none.
                if (kind != "show" && row.back() != "linear") {
                    key["curve"] = row.back() == "stepped" ? row.back() : Json{0.4, 0, 0.6, 1};
                }
                timelines[timeline].push_back(key);
            };

            if (kind == "rotate") {
                addKey("rotate", {{"angle", -number(1)}});
            } else if (kind == "move") {
                // Like angles, vertical moves change sign: 10 down the sheet becomes -10.
                addKey("translate", {{"x", number(1)}, {"y", -number(2)}});
            } else if (kind == "scale") {
                addKey("scale", {{"x", number(1)}, {"y", number(2)}});
            } else if (kind == "alpha") {
                // White leaves the part's colours alone. An alpha of 0.5 gives 127, so `ffffff7f`;
                // it must lie between 0 and 1 to fit two digits.
                addKey("color",
                       {{"color", fmt::format("ffffff{:02x}", static_cast<int>(number(1) * 255))}});
            } else if (kind == "show") {
                // A part that appears only in an animation still needs its place in the skin and
                // on a page. Null hides the slot.
                if (!row.at(1).is_null()) attach(target, row.at(1));
                addKey("attachment", {{"name", row.at(1)}});
            } else {
                fail("{} is not a kind of timeline", kind);
            }
        }
    }

    const Json& source_;
    std::map<std::string, Picture> parts_;
    // Also serves as the list of slots that exist.
    std::map<std::string, std::string> boneOfSlot_;
};

// The size covers the gutters around the parts.
struct Page {
    std::string file;
    std::vector<PlacedPicture> parts{};
    int width = 0;
    int height = 0;
};

/// In shelves, the tallest first.
std::vector<Page> pack(const std::map<std::string, Picture>& byName, const std::string& skeleton) {
    std::vector<Picture> parts;
    parts.reserve(byName.size());
    for (const auto& [name, part] : byName) parts.push_back(part);
    // Equal heights keep the order of their names, so the same parts always give the same pages.
    std::ranges::stable_sort(parts, std::greater{}, &Picture::height);

    std::vector<Page> pages;
    // A full shelf, so that the first part opens a new one, and with it the first page.
    int x = kPageWidth;
    int y = 0;
    for (const Picture& part : parts) {
        if (x + part.width + kGutter > kPageWidth) {
            // The part that opens a shelf is its tallest, so its height decides for the whole
            // shelf. After a shelf of 300 the page is 304 high: 96 more still fits, 100 starts a
            // new page. An empty page takes a part of any height.
            if (pages.empty() || pages.back().height + part.height > kPageHeight) {
                pages.push_back({fmt::format("{}.page{}.png", skeleton, pages.size() + 1)});
            }
            x = kGutter;
            // The page's height already includes the gutter below the last shelf; a new page has
            // height 0 and needs its top gutter.
            y = std::max(pages.back().height, kGutter);
        }
        Page& page = pages.back();
        page.parts.push_back({part, x, y});
        x += part.width + kGutter;
        // `x` is already past the right gutter, so pages are only as wide as their fullest shelf.
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + part.height + kGutter);
    }
    return pages;
}

// An empty line starts each page. Parts go by the names that the skeleton's attachments use.
std::string atlasOf(const std::vector<Page>& pages) {
    std::string text;
    for (const Page& page : pages) {
        text += fmt::format(
            "\n{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n", page.file,
            page.width, page.height);
        for (const auto& [part, x, y] : page.parts) {
            text += fmt::format("{}\n  xy: {}, {}\n  size: {}, {}\n", part.name, x, y, part.width,
                                part.height);
        }
    }
    return text;
}

}  // namespace

Jobs planSkeleton(Sheets& sheets, const Path& skeleton, const Path& sources) {
    const Json source = readSource(skeleton, sources);
    std::map<std::string, Picture> parts;
    // If two sheets have a part of the same name, the later sheet's wins.
    for (const Json& sheet : source.at("sheets")) {
        for (const Picture& part : sheets.pictures(sources / sheet, "data-part"))
            parts[part.name] = part;
    }

    const Translation translation{source, std::move(parts)};
    // Takes off two extensions: `a.b.json` gives `a`.
    const std::string name = skeleton.stem().stem();
    const std::vector<Page> pages = pack(translation.usedParts, name);
    const std::string json = translation.skeleton.dump();

    // Captures copies, so the job depends on neither the sheets nor the source once it is planned.
    Job job{skeleton, {name + ".json", name + ".atlas"}, json, [=](const Path& folder) {
                writeFile(folder / (name + ".json"), json);
                writeFile(folder / (name + ".atlas"), atlasOf(pages));
                for (const Page& page : pages)
                    drawPng(page.parts, page.width, page.height, folder / page.file);
            }};
    for (const Page& page : pages) {
        job.outputs.push_back(page.file);
        // The JSON holds only sizes and places, so a part redrawn within the same box shows up
        // only through its SVG.
        for (const PlacedPicture& part : page.parts) job.input += part.picture.svg;
    }
    return {job};
}

}  // namespace zv::bake

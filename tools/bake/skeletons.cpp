// From a skeleton as it is written, short and in its sheet's coordinates (y down, turns clockwise),
// to the JSON, atlas and page that the game loads. assets/README.md describes the source.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "sheets.h"
#include "system.h"

namespace zv::bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kPageWidth = 1024;
constexpr int kGutter = 2;

Json readSource(const Path& path, const Path& sources) {
    Json source = Json::parse(readFile(path), nullptr, true, /*ignore_comments=*/true);
    if (!source.contains("extends")) return source;

    Json base = readSource(sources / source.at("extends"), sources);
    base.merge_patch(source);
    return base;
}

class Translation {
public:
    Translation(const Json& source, std::map<std::string, Picture> parts)
        : source_(source), parts_(std::move(parts)) {
        for (const auto& [name, bone] : source.at("bones").items()) addBone(name, bone);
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
    std::map<std::string, Picture> usedParts;

private:
    /// Where a point of the sheet lies, seen from a bone.
    Json offset(double x, double y, const std::string& bone) const {
        const Json& pivot = source_.at("bones").at(bone).at("at");
        return {{"x", x - pivot.at(0).get<double>()}, {"y", pivot.at(1).get<double>() - y}};
    }

    void addBone(const std::string& name, const Json& source) {
        Json bone{{"name", name}};
        if (source.contains("parent")) {
            bone["parent"] = source.at("parent");
            bone.update(offset(source.at("at").at(0), source.at("at").at(1), source.at("parent")));
        }
        if (source.contains("rotate")) bone["rotation"] = -source.at("rotate").get<double>();
        if (source.contains("scale")) {
            bone.update(
                {{"scaleX", source.at("scale").at(0)}, {"scaleY", source.at("scale").at(1)}});
        }
        skeleton["bones"].push_back(bone);
    }

    void addSlot(const Json& row) {
        const std::string name = row.at(0);
        const Json& part = row.size() > 2 ? row.at(2) : row.at(0);
        boneOfSlot_[name] = row.at(1);

        Json slot{{"name", name}, {"bone", row.at(1)}};
        if (!part.is_null()) slot["attachment"] = attach(name, part);
        skeleton["slots"].push_back(slot);
    }

    const std::string& attach(const std::string& slot, const std::string& partName) {
        if (!parts_.contains(partName)) fail("no sheet has the part {}", partName);
        const Picture& part = usedParts[partName] = parts_.at(partName);
        const auto [x, y, width, height] = part.view;

        Json& attachment = skeleton["skins"]["default"][slot][partName];
        attachment = offset(x + width / 2, y + height / 2, boneOfSlot_.at(slot));
        attachment.update({{"width", width}, {"height", height}});
        return part.name;
    }

    void addTimeline(Json& animation, const std::string& target, const std::string& kind,
                     const Json& rows) {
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
                if (kind != "show" && row.back() != "linear") {
                    key["curve"] = row.back() == "stepped" ? row.back() : Json{0.4, 0, 0.6, 1};
                }
                timelines[timeline].push_back(key);
            };

            if (kind == "rotate") {
                addKey("rotate", {{"angle", -number(1)}});
            } else if (kind == "move") {
                addKey("translate", {{"x", number(1)}, {"y", -number(2)}});
            } else if (kind == "scale") {
                addKey("scale", {{"x", number(1)}, {"y", number(2)}});
            } else if (kind == "alpha") {
                addKey("color",
                       {{"color", fmt::format("ffffff{:02x}", static_cast<int>(number(1) * 255))}});
            } else if (kind == "show") {
                if (!row.at(1).is_null()) attach(target, row.at(1));
                addKey("attachment", {{"name", row.at(1)}});
            } else {
                fail("{} is not a kind of timeline", kind);
            }
        }
    }

    const Json& source_;
    std::map<std::string, Picture> parts_;
    std::map<std::string, std::string> boneOfSlot_;
};

struct Page {
    std::vector<PlacedPicture> parts;
    int width = 0;
    int height = 0;
};

/// In shelves, the tallest first.
Page pack(const std::map<std::string, Picture>& parts) {
    Page page;
    for (const auto& [name, part] : parts) page.parts.push_back({part, 0, 0});
    std::ranges::stable_sort(page.parts, std::greater{},
                             [](const PlacedPicture& part) { return part.picture.height; });

    int x = kGutter;
    int y = kGutter;
    for (PlacedPicture& part : page.parts) {
        if (x + part.picture.width + kGutter > kPageWidth) {
            x = kGutter;
            y = std::max(y, page.height);
        }
        part.x = x;
        part.y = y;
        x += part.picture.width + kGutter;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + part.picture.height + kGutter);
    }
    return page;
}

std::string atlasOf(const Page& page, const std::string& pageFile) {
    std::string text =
        fmt::format("{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                    pageFile, page.width, page.height);
    for (const auto& [part, x, y] : page.parts) {
        text += fmt::format("{}\n  xy: {}, {}\n  size: {}, {}\n", part.name, x, y, part.width,
                            part.height);
    }
    return text;
}

}  // namespace

Jobs planSkeleton(Sheets& sheets, const Path& skeleton, const Path& sources) {
    const Json source = readSource(skeleton, sources);
    std::map<std::string, Picture> parts;
    for (const Json& sheet : source.at("sheets")) {
        for (const Picture& part : sheets.pictures(sources / sheet, "data-part"))
            parts[part.name] = part;
    }

    const Translation translation{source, std::move(parts)};
    const Page page = pack(translation.usedParts);
    const std::string json = translation.skeleton.dump();
    const std::string name = skeleton.stem().stem();
    const Words outputs{name + ".json", name + ".atlas", name + ".atlas.png"};

    std::string input = json;
    for (const PlacedPicture& part : page.parts) input += part.picture.svg;
    return {{skeleton, outputs, input, [=](const Path& folder) {
                 writeFile(folder / outputs[0], json);
                 writeFile(folder / outputs[1], atlasOf(page, outputs[2]));
                 drawPng(page.parts, page.width, page.height, folder / outputs[2]);
             }}};
}

}  // namespace zv::bake

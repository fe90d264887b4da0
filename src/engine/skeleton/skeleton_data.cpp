/*
 * Turns an atlas and a skeleton's JSON into the bones, slots and animations that a skeleton plays,
 * and eases between their keys. load() parses the atlas first, because Reader looks up each
 * picture in it. Reader then goes through bones, slots and animations in that order, as the later
 * ones refer to the earlier by index. Whatever is wrong on the way is thrown, and load() alone
 * catches and reports it.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/skeleton/atlas.h"

namespace zv {
namespace {

using Json = nlohmann::ordered_json;

const Json& optionalPart(const Json& object, const char* key) {
    static const Json kNothing = Json::object();
    return object.contains(key) ? object.at(key) : kNothing;
}

std::size_t indexOf(const auto& things, const std::string& name) {
    for (std::size_t i = 0; i < things.size(); ++i) {
        if (things[i].name == name) return i;
    }
    // Since a missing name throws, the indices stored in the data need no check when they are
    // used. Of equal names the first is found.
    throw std::runtime_error{"nothing is called " + printable(name)};
}

Vec2 pairOf(const Json& object, float absent) {
    return {object.value("x", absent), object.value("y", absent)};
}

Rgba colorOf(const Json& object) try {
    const auto rgba = std::stoul(object.value("color", "ffffffff"), nullptr, 16);
    // "ff8000ff" splits into 255, 128, 0 and 255, which become 1, about 0.5, 0 and 1. Without a
    // colour the result is opaque white.
    return Rgba{rgba >> 24 & 0xff, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff} / 255.0f;
} catch (const std::logic_error&) {
    throw std::runtime_error{"a colour is not a hexadecimal number"};  // Rather than "stoul".
}

BonePose poseOf(const Json& object) {
    return {pairOf(object, 0),
            object.value("rotation", 0.0f),
            {object.value("scaleX", 1.0f), object.value("scaleY", 1.0f)}};
}

Curve curveOf(const Json& key) {
    const Json& curve = optionalPart(key, "curve");
    // A key without a curve compares an empty object here, which is not "stepped", and keeps the
    // default handles. With those x equals y all along, so the change is even.
    if (!curve.is_array()) return {.isStepped = curve == "stepped"};
    const auto handles = curve.get<std::array<float, 4>>();
    return {false, {handles[0], handles[1]}, {handles[2], handles[3]}};
}

class Reader {
public:
    Reader(const Atlas& atlas, const Json& document) : atlas_(atlas) {
        for (const Json& bone : document.at("bones")) readBone(bone);
        for (const Json& slot : document.at("slots")) {
            readSlot(slot, document.at("skins").at("default"));
        }
        for (const auto& [name, animation] : optionalPart(document, "animations").items()) {
            readAnimation(name, animation);
        }
    }

    SkeletonData data;

private:
    void readBone(const Json& source) {
        Bone bone{source.at("name"), std::nullopt, poseOf(source)};
        // Looked up before the bone itself is added: a parent must come earlier in the file, as
        // pose() needs, and no bone can be its own.
        if (source.contains("parent")) bone.parent = indexOf(data.bones, source.at("parent"));
        data.bones.push_back(bone);
    }

    void readSlot(const Json& source, const Json& skin) {
        Slot slot{source.at("name"),
                  indexOf(data.bones, source.at("bone")),
                  colorOf(source),
                  {},
                  source.value("attachment", "")};
        for (const auto& [name, attachment] : optionalPart(skin, slot.name.c_str()).items()) {
            slot.attachments[name] = attachmentOf(name, attachment);
        }
        data.slots.push_back(std::move(slot));
    }

    Attachment attachmentOf(const std::string& name, const Json& source) const {
        const auto found = atlas_.regions.find(name);
        if (found == atlas_.regions.end())
            throw std::runtime_error{"the atlas lacks " + printable(name)};

        const auto page = textures().get(found->second.page);
        Rect region = found->second.box;
        // The atlas measures from the top of the page, an attachment from the bottom. On a page
        // 256 high, a region that starts at 10 and is 40 high ends at 50, so its origin becomes
        // 206.
        region.origin.y = page->size().y - region.far().y;
        // The JSON gives the size on the bone, the atlas that on the page: 100 wide from 50 pixels
        // is a stretch of 2. Atlas::parse() refuses regions without a size, so nothing is divided
        // by zero.
        const Vec2 stretch =
            Vec2{source.at("width").get<float>(), source.at("height").get<float>()} / region.size;
        // The inner placement brings the region's centre to the origin, so that the attachment's
        // own pose turns and scales it about its middle.
        return {page, region,
                poseOf(source).transform() * placement(-region.centre() * stretch, 0, stretch)};
    }

    void readAnimation(const std::string& name, const Json& source) {
        Animation animation{name, 0, {}, {}};
        const auto timeline = [&](const Json& owner, const char* kind, auto valueOf) {
            Timeline<decltype(valueOf(owner))> keys;
            for (const Json& key : optionalPart(owner, kind)) {
                const float time = key.at("time");
                // valueAt() searches by halves and needs this order. Equal times are let through
                // and make a jump; a negative first time is refused.
                if (time < (keys.empty() ? 0 : keys.back().time)) {
                    throw std::runtime_error{"the keys of " + printable(name) +
                                             " are out of order"};
                }
                keys.push_back({time, valueOf(key), curveOf(key)});
                // The latest key of all the timelines sets the length: a turn that ends at 0.8 s
                // and a colour at 1.2 s make 1.2 s.
                animation.duration = std::max(animation.duration, time);
            }
            return keys;
        };
        const auto attachmentName = [](const Json& key) {
            // Reading a null as a string would throw, so it becomes the empty name.
            return key.at("name").is_null() ? "" : key.at("name").get<std::string>();
        };

        // What a key leaves out changes nothing: it counts as 0 where apply() adds and as 1 where
        // it multiplies.
        for (const auto& [bone, keys] : optionalPart(source, "bones").items()) {
            animation.bones.push_back(
                {indexOf(data.bones, bone),
                 timeline(keys, "rotate", [](const Json& key) { return key.value("angle", 0.0f); }),
                 timeline(keys, "translate", [](const Json& key) { return pairOf(key, 0); }),
                 timeline(keys, "scale", [](const Json& key) { return pairOf(key, 1); })});
        }
        for (const auto& [slot, keys] : optionalPart(source, "slots").items()) {
            animation.slots.push_back({indexOf(data.slots, slot),
                                       timeline(keys, "attachment", attachmentName),
                                       timeline(keys, "color", colorOf)});
        }
        data.animations.push_back(std::move(animation));
    }

    const Atlas& atlas_;
};

/// The parser's own words, without its code and without the text that it quotes from the file.
std::string inWords(const nlohmann::json::exception& problem) {
    std::string_view words = problem.what();
    words.remove_prefix(std::min(words.find("] ") + 2, words.size()));
    // Where that mark is absent, find() gives npos and the words stay whole.
    words = words.substr(0, words.find("; last read"));
    const bool isBroken = dynamic_cast<const nlohmann::json::parse_error*>(&problem) != nullptr;
    return (isBroken ? "the JSON is broken: "
                     : "the skeleton lacks a part or has one of the wrong kind: ") +
           std::string{words};
}

}  // namespace

float Curve::at(float fraction) const {
    // The mix in valueAt() then stays at the earlier key's value until the next key takes over.
    if (isStepped) return 0;

    const auto point = [this](float t) {
        const float u = 1 - t;
        return 3 * u * t * (u * firstHandle + t * secondHandle) + t * t * t;
    };
    // The curve gives x and y for a parameter; halve the way to the parameter that gives this x.
    float t = 0.5f;
    float stride = 0.25f;
    // For 0.3 on the default curve, t = 0.5 gives x = 0.5, too far, so t becomes 0.25; that gives
    // 0.16, too little, so 0.375 is next. Twelve rounds leave t within about 0.0001, provided that
    // x only grows with t, as it does for handles whose x is from 0 to 1.
    for (int i = 0; i < 12; ++i, stride /= 2) t += point(t).x < fraction ? stride : -stride;
    return point(t).y;
}

SkeletonData SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    const std::string* culprit = &atlasFile;
    try {
        const Atlas atlas = Atlas::parse(readAsset(atlasFile));
        // From here on a failure is the JSON file's, and is reported under its name.
        culprit = &jsonFile;
        return Reader{atlas, Json::parse(readAsset(jsonFile))}.data;
    } catch (const nlohmann::json::exception& problem) {
        reportBadAsset(*culprit, inWords(problem));
    } catch (const std::exception& problem) {
        reportBadAsset(*culprit, problem.what());
    }
    // Empty lists also tell named() in the skeleton that the fault has been reported, so later
    // lookups stay quiet.
    return {};
}

}  // namespace zv

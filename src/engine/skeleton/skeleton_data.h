// What a skeleton's files say: its bones, the slots that hang pictures on them, and its
// animations. Unlike a node, a bone turns counter-clockwise.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace zv {

struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform transform() const { return placement(position, -rotation, scale); }
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier bone.
    BonePose setup;
};

struct Attachment {
    std::shared_ptr<Texture> page;
    Rect region;       ///< In pixels from the bottom left of the page.
    Transform toBone;  ///< From those pixels.
};

struct Slot {
    std::string name;
    std::size_t bone = 0;
    Rgba color{1};
    std::map<std::string, Attachment> attachments;
    std::string setupAttachment;
};

/// How a value gets from one key to the next.
struct Curve {
    bool isStepped = false;
    Vec2 firstHandle{0, 0}, secondHandle{1, 1};  ///< Of a Bézier curve from (0, 0) to (1, 1).

    float at(float fraction) const;
};

template <class T>
struct Key {
    float time;
    T value;
    Curve curve;
};

/// In the order of time. Before its first key a timeline has no say.
template <class T>
using Timeline = std::vector<Key<T>>;

struct Animation {
    /// On top of the setup pose.
    struct BoneKeys {
        std::size_t bone;
        Timeline<float> rotate;
        Timeline<Vec2> translate, scale;
    };

    struct SlotKeys {
        std::size_t slot;
        Timeline<std::string> attachment;
        Timeline<Rgba> color;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
};

struct SkeletonData {
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< In the order of drawing.
    std::vector<Animation> animations;

    /// Files that cannot be used are reported, and give a skeleton with nothing in it.
    static SkeletonData load(const std::string& jsonFile, const std::string& atlasFile);
};

}  // namespace zv

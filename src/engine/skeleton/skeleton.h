// An animated character. Its position is its root bone's, and its box that of its present pose.
#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

namespace zv {

enum class Playback { Once, Looped };

class Skeleton : public Node {
public:
    Skeleton(const std::string& jsonFile, const std::string& atlasFile);

    static std::shared_ptr<Skeleton> create(const std::string& jsonFile,
                                            const std::string& atlasFile, Vec2 at = {});

    const std::string& file() const { return file_; }

    /// In the order of the file.
    std::vector<std::string> animationNames() const;

    /// Replaces all that is on the track. Where tracks key the same thing, the higher wins.
    void setAnimation(int track, const std::string& name, Playback playback);

    /// It starts when the one before has played once, even if that one loops.
    void addAnimation(int track, const std::string& name, Playback playback);

    void clearTracks() { tracks_.clear(); }

    /// Empty if the track is.
    std::string currentAnimation(int track) const;
    bool hasQueuedAnimation(int track) const;

    /// It stays so whatever plays: a keyed colour is multiplied with it.
    void setSlotAlpha(const std::string& slot, float alpha);
    float slotAlpha(const std::string& slot) const;

    /// Clear where none of the parts of its present pose has a pixel.
    bool isClearAt(Vec2 point) const override;

private:
    struct Entry {
        const Animation* animation;
        Playback playback;
    };

    struct Track {
        std::deque<Entry> entries;  // The first is playing.
        float time = 0;
    };

    struct SlotPose {
        const Attachment* attachment;
        Rgba color;
    };

    void animate(float seconds) override;
    void draw(const Transform& toTarget) override;
    Rect ownBox() const override;

    void pose();
    void apply(const Animation& animation, float time, std::vector<BonePose>& bones);

    std::string file_;
    SkeletonData data_;
    std::map<int, Track> tracks_;
    std::vector<Transform> boneToSkeleton_;
    std::vector<SlotPose> slots_;
};

}  // namespace zv

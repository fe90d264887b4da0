/*
 * Plays keyed animations on a tree of bones and draws the pictures that hang on them. At each step
 * animate() moves the tracks' clocks on and calls pose(), which builds boneToSkeleton_ and slots_
 * anew from the setup pose and the playing animations. Drawing, hit testing and the box read those
 * two together with data_.slots, whose indices slots_ shares. Tracks and slot poses hold plain
 * pointers into data_, so its lists must not change after loading.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/files.h"
#include "engine/render/renderer.h"

namespace zv {
namespace {

template <class T>
std::optional<T> valueAt(const Timeline<T>& keys, float time) {
    // The first key later than `time`: a key counts from its own instant, and of several at one
    // time the last wins. It also keeps the division below from being by zero, as next->time >
    // time >= last.time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return std::nullopt;

    const Key<T>& last = next[-1];
    if constexpr (!std::is_same_v<T, std::string>) {
        if (next != keys.end()) {
            // With keys at 1 s and 3 s, a time of 1.5 s gives 0.25, which the earlier key's curve
            // then eases.
            const float fraction = (time - last.time) / (next->time - last.time);
            return glm::mix(last.value, next->value, last.curve.at(fraction));
        }
    }
    return last.value;
}

const Attachment* attachmentOf(const Slot& slot, const std::string& name) {
    const auto found = slot.attachments.find(name);
    return found == slot.attachments.end() ? nullptr : &found->second;
}

/// Null if there is none. That is a fault of the file, unless it has already failed to load.
template <class List>
auto* named(List& list, const std::string& name, const std::string& file) {
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    if (found == list.end() && !list.empty()) reportBadAsset(file, "it lacks \"" + name + '"');
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

Skeleton::Skeleton(const std::string& jsonFile, const std::string& atlasFile)
    : file_(jsonFile), data_(SkeletonData::load(jsonFile, atlasFile)) {
    isAnimated_ = true;
    // No track plays yet, so this is the setup pose; without it there would be nothing to draw or
    // measure before the first step.
    pose();
}

std::shared_ptr<Skeleton> Skeleton::create(const std::string& jsonFile,
                                           const std::string& atlasFile, Vec2 at) {
    auto skeleton = std::make_shared<Skeleton>(jsonFile, atlasFile);
    skeleton->position = at;
    return skeleton;
}

std::vector<std::string> Skeleton::animationNames() const {
    std::vector<std::string> names;
    for (const Animation& animation : data_.animations) names.push_back(animation.name);
    return names;
}

void Skeleton::setAnimation(int track, const std::string& name, Playback playback) {
    // This also puts the track's clock back to 0, and an unknown name leaves the track empty.
    tracks_.erase(track);
    addAnimation(track, name, playback);
}

void Skeleton::addAnimation(int track, const std::string& name, Playback playback) {
    // Looked up before tracks_[track] can create anything: a track in the map has at least one
    // entry, and the calls of front() elsewhere count on it.
    if (const Animation* animation = named(data_.animations, name, file_)) {
        tracks_[track].entries.push_back({animation, playback});
    }
}

std::string Skeleton::currentAnimation(int track) const {
    return tracks_.contains(track) ? tracks_.at(track).entries.front().animation->name : "";
}

bool Skeleton::hasQueuedAnimation(int track) const {
    return tracks_.contains(track) && tracks_.at(track).entries.size() > 1;
}

void Skeleton::setSlotAlpha(const std::string& slot, float alpha) {
    if (Slot* found = named(data_.slots, slot, file_)) found->color.a = alpha;
}

float Skeleton::slotAlpha(const std::string& slot) const {
    const Slot* found = named(data_.slots, slot, file_);
    return found ? found->color.a : 0;
}

void Skeleton::animate(float seconds) {
    for (auto& [index, track] : tracks_) {
        track.time += seconds;
        // The excess goes to the next entry: at 1.25 s, one of 1 s makes way and the next starts
        // at 0.25 s. The last entry stays, for front() below.
        while (track.entries.size() > 1 &&
               track.time >= track.entries.front().animation->duration) {
            track.time -= track.entries.front().animation->duration;
            track.entries.pop_front();
        }

        const auto [animation, playback] = track.entries.front();
        // fmod by a duration of 0 would give NaN, so a loop without length stays at 0. What plays
        // once is held at its duration, on its last keys.
        const bool wraps = playback == Playback::Looped && animation->duration > 0;
        track.time = wraps ? std::fmod(track.time, animation->duration)
                           : std::min(track.time, animation->duration);
    }
    pose();
}

void Skeleton::pose() {
    std::vector<BonePose> bones;
    bones.reserve(data_.bones.size());
    for (const Bone& bone : data_.bones) bones.push_back(bone.setup);
    slots_.clear();
    // White changes nothing when draw() multiplies it with the slot's own colour, so what
    // setSlotAlpha() wrote there outlasts each new pose.
    for (const Slot& slot : data_.slots) {
        slots_.push_back({attachmentOf(slot, slot.setupAttachment), Rgba{1}});
    }

    for (const auto& [index, track] : tracks_) {
        apply(*track.entries.front().animation, track.time, bones);
    }

    boneToSkeleton_.clear();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto parent = data_.bones[i].parent;
        const Transform own = bones[i].transform();
        // readBone() accepts only parents already read, so the parent's transform is there by now.
        boneToSkeleton_.push_back(parent ? boneToSkeleton_[*parent] * own : own);
    }
}

void Skeleton::apply(const Animation& animation, float time, std::vector<BonePose>& bones) {
    for (const auto& keys : animation.bones) {
        const BonePose& setup = data_.bones[keys.bone].setup;
        BonePose& bone = bones[keys.bone];
        // Keys count from the setup pose, not from what a lower track left: on a setup of 30
        // degrees, turns of 10 on track 0 and 5 on track 1 give 35, not 45.
        if (const auto turn = valueAt(keys.rotate, time)) bone.rotation = setup.rotation + *turn;
        if (const auto shift = valueAt(keys.translate, time))
            bone.position = setup.position + *shift;
        if (const auto factor = valueAt(keys.scale, time)) bone.scale = setup.scale * *factor;
    }
    for (const auto& keys : animation.slots) {
        SlotPose& slot = slots_[keys.slot];
        if (const auto color = valueAt(keys.color, time)) slot.color = *color;
        if (const auto name = valueAt(keys.attachment, time)) {
            slot.attachment = attachmentOf(data_.slots[keys.slot], *name);
        }
    }
}

void Skeleton::draw(const Transform& toTarget) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = data_.slots[i];
        if (const auto [attachment, color] = slots_[i]; attachment) {
            renderer().draw(attachment->page, attachment->region,
                            toTarget * boneToSkeleton_[slot.bone] * attachment->toBone,
                            slot.color * color);
        }
    }
}

bool Skeleton::isClearAt(Vec2 point) const {
    const Vec2 inSkeleton = untransformed(toParent(), point);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = data_.slots[i];
        const auto [attachment, color] = slots_[i];
        if (!attachment || slot.color.a * color.a == 0) continue;
        const Vec2 onPage =
            untransformed(boneToSkeleton_[slot.bone] * attachment->toBone, inSkeleton);
        // The region is asked first, for the pixels beyond it on the page may belong to other
        // parts.
        if (attachment->region.holds(onPage) && !attachment->page->isClearAt(onPage)) return false;
    }
    return true;
}

Rect Skeleton::ownBox() const {
    // Unset until a part is seen, so that the first one becomes the box instead of joining an
    // empty one.
    std::optional<Rect> whole;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = data_.slots[i];
        const auto [attachment, color] = slots_[i];
        if (!attachment || slot.color.a * color.a == 0) continue;
        const Rect part =
            transformed(boneToSkeleton_[slot.bone] * attachment->toBone, attachment->region);
        whole = whole ? whole->joined(part) : part;
    }
    return whole.value_or(Rect{});
}

}  // namespace zv

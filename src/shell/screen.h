// The base of the title, the map and every activity: it reports the screen's name, follows the
// host's squeeze, turns touches into `touch_point`, and leaves exactly once.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <type_traits>

#include "engine/nodes/sprite.h"
#include "engine/scene/layer.h"
#include "shell/game_state.h"
#include "shell/idioms.h"
#include "shell/setting_panel.h"
#include "shell/zandorvy.h"

namespace zv {

class Screen : public Layer {
public:
    void Set_Touch_On() { touchEnabled = true; }
    void Set_Touch_Off() { touchEnabled = false; }
    void Set_KeyPad_On() { backKeyEnabled = true; }
    void Set_KeyPad_Off() { backKeyEnabled = false; }

    /// Builds the next screen and goes there through a round fade; at once for 0 seconds.
    ///
    /// Timers run on through the fade, so a screen may ask again. Only the first request does
    /// anything: what must happen only on leaving belongs inside `next`.
    void leave(const SceneFactory& next, float fadeSeconds);
    bool isLeaving() const { return isLeaving_; }

    /// Fades to the level map. What plays plays on, but from here on the screen starts no clip.
    void returnToMap(float fadeSeconds);

    /// The screen that a node is part of; null for a node that is in none.
    static Screen* of(Node& node);

    /// Controls to keep out of the share picture that its table of tags cannot reach.
    virtual std::vector<Node*> unsharedControls() { return {}; }

protected:
    explicit Screen(const std::string& analyticsName);

    struct AnyThing {
        bool operator()(const auto& /*thing*/) const { return true; }
    };

    /// The finger of the touch being handled, in the screen's own space; between touches, the
    /// leading finger's. In a move it is the leading finger: the first of those down, or one that
    /// found something under it as it landed while the first rested on nothing.
    Vec2 touch_point;

    /// Whether the finger is on it. A finger that finds something as it lands leads the moves
    /// that follow, so that what it took goes with it and not with another hand resting nearby.
    bool isTouched(const Node* node) const;

    /// Of the things that `mayTake` and whose box holds the finger, the one that the child sees
    /// there: the topmost drawn whose picture is not clear under the finger, or where all are clear
    /// there, the first. Null where no box holds it. `nodeOf` gives a thing's node.
    template <class Things, class NodeOf = std::identity, class MayTake = AnyThing>
    auto seenUnderFinger(Things& things, NodeOf nodeOf = {}, MayTake mayTake = {}) {
        using Thing = std::remove_reference_t<decltype(*std::begin(things))>;
        std::vector<Thing*> touched;
        std::vector<const Node*> nodes;
        for (Thing& thing : things) {
            const Node* node = std::invoke(nodeOf, thing);
            if (!mayTake(thing) || !isTouched(node)) continue;
            touched.push_back(&thing);
            nodes.push_back(node);
        }
        if constexpr (std::is_pointer_v<Thing>) {
            return touched.empty() ? Thing{} : *touched[seenAmong(nodes)];
        } else {
            return touched.empty() ? nullptr : touched[seenAmong(nodes)];
        }
    }

    // `touch_point` is up to date when these are called. A move holds the leading finger first,
    // then those that landed after it; the lift of the leading finger alone ends a touch. Another
    // finger may tap what it lands on, but whatever the leader carries stays with the leader.
    virtual void onTouchBegan(Touches /*touches*/) {}
    virtual void onTouchMoved(Touches /*touches*/) {}
    virtual void onTouchEnded(Touches /*touches*/) {}

    /// The lift of a finger that does not lead, for a screen where each finger holds its own.
    virtual void onOtherTouchEnded(Touches /*touches*/) {}

    /// In `onTouchBegan`: whether another finger leads, which this one then follows unless it
    /// finds something under it while the leader rests on nothing.
    bool anotherFingerLeads() const { return std::ranges::any_of(fingers_, &Finger::leads); }

    /// Unless overridden, `leaveForMap(1)`.
    void backKeyPressed() override;

    /// Cuts every clip and fades to the level map.
    void leaveForMap(float fadeSeconds);

    void lockTouchFor(float seconds);

    enum class GearSide { Left, Right };
    SettingPanel* addSettingPanel(GearSide side = GearSide::Left, int z = 100000);

    /// The horizontal scale that a squeeze ends on.
    virtual float restingWidth() const { return 1; }

private:
    void touchesBegan(Touches touches) final;
    void touchesMoved(Touches touches) final;
    void touchesEnded(Touches touches) final;

    void ScaleMyView_Init();
    void ScaleMyView();
    float anchorForSqueeze();

    /// Fingers that are down, the oldest first. At most one leads.
    struct Finger {
        std::int64_t id;
        bool hasFound;  // As it landed.
        bool leads;
    };
    std::vector<Finger> fingers_;
    void forgetLiftedFingers();
    Touches gestureOf(Touches touches) const;
    std::size_t seenAmong(std::span<const Node* const> touched);

    mutable bool hasFound_ = false;  // By the finger that is landing.
    bool isLeaving_ = false;
};

/// Gives a screen its two factories: `class ToyRoom final : public ScreenOf<ToyRoom>`.
template <class Self, class Base = Screen>
class ScreenOf : public Base {
public:
    static std::shared_ptr<Self> create() { return std::make_shared<Self>(); }
    static ScenePtr scene() { return Scene::holding(create()); }

protected:
    explicit ScreenOf(const std::string& analyticsName) : Base(analyticsName) {}
};

}  // namespace zv

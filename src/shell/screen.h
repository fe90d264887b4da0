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
#include "engine/scene/touch_tuning.h"
#include "shell/game_state.h"
#include "shell/idioms.h"
#include "shell/setting_panel.h"
#include "shell/zandorvy.h"

namespace zv {

class Screen : public Layer {
public:
    /// When the screen listens again, every finger that is down lands where it is then.
    void Set_Touch_On() { touchEnabled = true; }
    void Set_Touch_Off() { touchEnabled = isListening_ = false; }
    void Set_KeyPad_On() { backKeyEnabled = true; }
    void Set_KeyPad_Off() { backKeyEnabled = false; }

    /// Builds the next screen and goes there through a round fade; at once for 0 seconds.
    ///
    /// Timers run on through the fade, so a screen may ask again. Only the first request does
    /// anything: what must happen only on leaving belongs inside `next`.
    void leave(const SceneFactory& next, float fadeSeconds);
    bool isLeaving() const { return isLeaving_ || isBoundForMap_; }

    /// Fades to the level map. What plays plays on, but from here on the screen starts no clip.
    void returnToMap(float fadeSeconds);

    /// The child has asked for the map, which comes once the button has bounced: the screen's own
    /// next step, due meanwhile, goes nowhere.
    void bindForMap() { isBoundForMap_ = true; }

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
    /// leading finger's. In a move it is the leading finger: the first of those down, or the last
    /// that took something while the one before carried nothing.
    Vec2 touch_point;

    /// Whether the finger is on it.
    bool isTouched(const Node* node) const { return node->box().holds(touch_point); }

    /// In `onTap`: whether the finger landed on it and lifts from it.
    bool isTapped(const Node* node) const;

    /// Of the things that `mayTake` and whose box holds the finger, the one that the child sees
    /// there: the topmost drawn whose picture is not clear under the finger, or where all are clear
    /// there, the first. Null where no box holds it. `nodeOf` gives a thing's node.
    template <class Things, class NodeOf = std::identity, class MayTake = AnyThing>
    auto seenUnderFinger(Things& things, NodeOf nodeOf = {}, MayTake mayTake = {}) {
        return seenAt(touch_point, things, nodeOf, mayTake);
    }

    /// The same for a finger at `point`, in the screen's own space.
    template <class Things, class NodeOf = std::identity, class MayTake = AnyThing>
    auto seenAt(Vec2 point, Things& things, NodeOf nodeOf = {}, MayTake mayTake = {}) {
        using Thing = std::remove_reference_t<decltype(*std::begin(things))>;
        std::vector<Thing*> touched;
        std::vector<const Node*> nodes;
        for (Thing& thing : things) {
            const Node* node = std::invoke(nodeOf, thing);
            if (!mayTake(thing) || !node->box().holds(point)) continue;
            touched.push_back(&thing);
            nodes.push_back(node);
        }
        if constexpr (std::is_pointer_v<Thing>) {
            return touched.empty() ? Thing{} : *touched[seenAmong(point, nodes)];
        } else {
            return touched.empty() ? nullptr : touched[seenAmong(point, nodes)];
        }
    }

    // `touch_point` is up to date when these are called. A move holds the leading finger first,
    // then the fingers that `joinsCarry`; the lift of the leading finger ends a touch, unless such
    // a finger is left to carry on. Another finger may tap what it lands on, but whatever the
    // leader carries stays with the leader.
    //
    // A finger that lands while the screen does not listen (during a fade, or while its touch is
    // off) lands when the screen starts to listen, where it is then. One that was down already
    // lands again there, unless it carries: each may then drag and take what lies under it.

    /// A finger lands. Things that only play, such as toys, may answer it at once.
    virtual void onTouchBegan(Touches /*touches*/) {}

    /// A finger has landed at `touch_point` while nothing is carried: what a drag from there would
    /// take answers it at once, without moving, with the sound that it makes when it is taken and
    /// the hint of where it goes. Each finger answers once, so the take that follows is silent.
    virtual void answerTouch() {}

    virtual void onTouchMoved(Touches /*touches*/) {}

    /// A finger has travelled `kLongestTap` from where it landed, while nothing is carried: it may
    /// take what it landed on, and `touch_point` is where that was. A thing moves only with a drag,
    /// so a quick tap, or a hand that rests, lifts, holds and refuses nothing. The finger leads if
    /// it takes something, and its move to where it is now follows at once. Where it takes nothing,
    /// and it and another finger `wouldJoinCarry`, the touches are those of the other and then of
    /// this one, and `touch_point` is where the other landed.
    virtual void onDragBegan(Touches /*touches*/) {}
    virtual void onTouchEnded(Touches /*touches*/) {}

    /// The lift of a finger that does not lead, for a screen where each finger holds its own.
    virtual void onOtherTouchEnded(Touches /*touches*/) {}

    /// A finger lifts within `kLongestTapSeconds` of landing, having travelled less than
    /// `kLongestTap`: the controls that leave, turn the picture or answer a question act on
    /// this, so that a hand that rests, or slides off, presses nothing. `touch_point` is where it
    /// landed, and `isTapped` tells what it tapped. It comes before the lift's own handler.
    virtual void onTap(Touches /*touches*/) {}

    /// Whether something that the child took goes with the leading finger. The finger that takes
    /// a thing leads for as long as the thing follows it. Once it is placed, used up or sent home,
    /// that finger rests on nothing, as one that only tapped a toy or a button does, and the next
    /// finger that takes a thing leads. While a thing is carried, no other finger takes anything.
    virtual bool isCarrying() const { return false; }

    /// In `onTouchBegan`: whether another finger leads, which this one follows unless it drags and
    /// takes something while nothing is carried.
    bool anotherFingerLeads() const { return std::ranges::any_of(fingers_, &Finger::leads); }

    /// Whether the touch being handled is a drag: its finger has travelled `kLongestTap` from
    /// where it landed. Until then nothing rides above the finger, and its release is a tap.
    bool isDrag() const { return handled_.hasTravelled; }

    /// Where two fingers move one thing: whether a finger at this point, in the screen's own space,
    /// moves what is carried along with the leading finger. Asked while something is carried, of a
    /// finger that lands then and, where they are then, of those that were down when it was taken.
    /// A finger elsewhere rests.
    virtual bool joinsCarry(Vec2 /*point*/) const { return false; }

    /// Asked while nothing is carried, when a finger at `moving` starts to drag and takes nothing,
    /// of every other finger, at `other`: whether the two would move one thing together. If so, the
    /// other takes it, with both touches, and leads, and the moving one joins it.
    virtual bool wouldJoinCarry(Vec2 /*other*/, Vec2 /*moving*/) { return false; }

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
        std::int64_t id = 0;
        Vec2 landedAt{};  // On the canvas, as are the others.
        Vec2 at{};
        std::uint64_t landedStep = 0;  // Of the director.
        bool leads = false;
        bool joins = false;         // It moves what the leader carries, with it.
        bool hasTravelled = false;  // `kLongestTap` from where it landed, at some time.
        bool hasAnswered = false;   // What lay under it when it landed answered it.

        void travelTo(Vec2 location);
        bool isTap() const;
    };
    std::vector<Finger> fingers_;
    Finger handled_;            // The finger of the touch being handled.
    bool isCarryNew_ = false;   // Taken in this move, which is the first that carries it.
    bool isListening_ = false;  // As it was when last looked at.
    void listen() { listenBesides(std::nullopt); }
    void listenBesides(std::optional<std::int64_t> landing);
    void landFingersDown(std::optional<std::int64_t> landing);
    void land(const Touch& touch);
    void answer(Finger& finger);
    void forgetLiftedFingers();
    void beginDrag(Finger& finger, Touches touches);
    bool takeWith(Finger& taker, Touches touches, const Finger* partner = nullptr);
    std::vector<Touch> gestureOf(Touches touches, const Finger& leader) const;
    std::size_t seenAmong(Vec2 point, std::span<const Node* const> touched);

    void depart(const SceneFactory& next, float fadeSeconds);

    bool isLeaving_ = false;
    bool isBoundForMap_ = false;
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

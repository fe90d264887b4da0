// A thing in the scene: it has a place, children, and actions and timers of its own.
//
// A parent owns its children; everyone else keeps plain pointers. Actions and timers run only
// while the node is part of the running scene, and first in the step after they were asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/geometry.h"

namespace zv {

class Sprite;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Vec2 position;  ///< Of the anchor, from the parent's bottom-left corner.
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees, clockwise.
    Vec2 anchor;         ///< What it turns and scales about, as a fraction of its size.
    bool visible = true;
    int opacity = 255;  ///< Its own; children keep theirs.
    int tag = -1;

    Vec2 size() const { return size_; }

    /// The axis-aligned box in the parent's space, visible or not.
    Rect box() const { return transformed(toParent(), ownBox()); }

    Transform toParent() const;
    Transform toCanvas() const;
    Vec2 fromCanvas(Vec2 point) const { return untransformed(toCanvas(), point); }
    Rect boxOnCanvas() const { return transformed(toCanvas(), ownBox()); }

    /// Whether it and all its ancestors are visible.
    bool isShown() const;

    /// Whether nothing of it is drawn at a point of its parent's space, the space of `box`. Boxes
    /// overlap where pictures do not: this tells which of them a finger is on.
    virtual bool isClearAt(Vec2 point) const { return !box().holds(point); }

    /// From now on its actions and timers, and those of everything under it, start no sound: a
    /// screen that has been left goes on moving through its fade, but in silence.
    void hush() { isHushed_ = true; }
    bool isHushed() const;

    // The tree. Children of negative z draw behind their parent, equals in the order of adding.

    template <class T>
    T* add(std::shared_ptr<T> child, int z = 0) {
        T* plain = child.get();
        adopt(std::move(child), z);
        return plain;
    }

    Sprite* addSprite(const std::string& picture, Vec2 at, int z = 0);

    /// Also ends its actions and timers.
    void removeFromParent();

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childByTag(int wanted) const;

    int z() const { return z_; }
    /// Puts it last among its equals.
    void setZ(int z);

    /// Visits it and all under it in the order of drawing. `visit` must leave the tree alone.
    void forEach(const std::function<void(Node&)>& visit);

    // Actions.

    void run(ActionPtr action);
    void stopActions();
    int runningActions() const { return static_cast<int>(actions_.size()); }

    // Timers call a member of this node. Each member has one at most: arming it again while it is
    // pending leaves it due when it was.

    template <class Self>
    void after(float seconds, void (Self::*member)()) {
        arm(static_cast<Member>(member), seconds, std::nullopt);
    }

    template <class Self>
    void every(float seconds, void (Self::*member)(), std::optional<float> firstAfter = {}) {
        arm(static_cast<Member>(member), firstAfter.value_or(seconds), seconds);
    }

    template <class Self>
    void everyFrame(void (Self::*member)()) {
        every(0, member);
    }

    template <class Self>
    void cancel(void (Self::*member)()) {
        disarm(static_cast<Member>(member));
    }

    void cancelTimers() { timers_.clear(); }

    /// Draws it and its children, where `parentToTarget` puts its parent's space.
    void drawTree(const Transform& parentToTarget);

protected:
    virtual void draw(const Transform& /*toTarget*/) {}

    /// Called every step while `isAnimated_`, for nodes that move by themselves.
    virtual void animate(float /*seconds*/) {}

    /// What `box` is the box of, in the node's own space.
    virtual Rect ownBox() const { return {{}, size_}; }

    Vec2 size_;
    bool isAnimated_ = false;
    bool positionIsCorner_ = false;  ///< The anchor is then only what it turns and scales about.

private:
    friend class Director;
    using Member = void (Node::*)();

    struct Timer {
        Member member;
        double left;
        std::optional<float> interval;
        std::uint64_t armedInStep;
    };

    struct RunningAction {
        ActionRun run;
        std::uint64_t addedInStep;
    };

    void adopt(std::shared_ptr<Node> child, int z);
    std::shared_ptr<Node> detach();
    void arm(Member member, float seconds, std::optional<float> interval);
    void disarm(Member member);
    void stepActions(double seconds);
    void stepTimers(double seconds);

    Node* parent_ = nullptr;
    int z_ = 0;
    bool isHushed_ = false;
    std::vector<std::shared_ptr<Node>> children_;  // In the order of drawing.
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace zv

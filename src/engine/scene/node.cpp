/*
 * Keeps the scene tree and works through each node's actions and timers. A parent owns its
 * children through shared pointers, while a child points back with a plain one that must be
 * cleared when they part. Children stay sorted by z, and both walks depend on it: those below zero
 * come before their parent, the rest after. Actions and timers carry the step they were added in,
 * and wait for a later one.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace zv {
namespace {

bool contains(const auto& list, const auto& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

Node::~Node() {
    stopActions();
    // Others may still hold a child, which must not point to a parent that is gone.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    const Vec2 pivot = anchor * size_;
    Transform transform =
        placement(positionIsCorner_ ? position + pivot : position, rotation, scale);
    // Moves the origin so that the pivot lands on the position. With size (100, 50), a centred
    // anchor, position (200, 100), scale 2 and no rotation, the corner lands at (100, 50).
    transform[2] = {transformed(transform, -pivot), 1};
    return transform;
}

Transform Node::toCanvas() const { return parent_ ? parent_->toCanvas() * toParent() : toParent(); }

bool Node::isShown() const { return visible && (!parent_ || parent_->isShown()); }

bool Node::isHushed() const { return isHushed_ || (parent_ && parent_->isHushed()); }

// The child must have no parent, as no old list is cleared here. It goes after siblings of equal
// z, and so is drawn over them.
void Node::adopt(std::shared_ptr<Node> child, int z) {
    child->parent_ = this;
    child->z_ = z;
    children_.insert(std::ranges::upper_bound(children_, z, {}, &Node::z_), std::move(child));
}

std::shared_ptr<Node> Node::detach() {
    // Held first, for the parent's list may have the last reference. Actions and timers survive
    // this, unlike removeFromParent.
    auto self = shared_from_this();
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, self);
    return self;
}

void Node::removeFromParent() {
    detach()->forEach([](Node& node) {
        node.stopActions();
        node.cancelTimers();
    });
}

Node* Node::childByTag(int wanted) const {
    const auto found = std::ranges::find(children_, wanted, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    z_ = z;
    // Taken out and put back to keep the list sorted, which also lifts the node above siblings of
    // the same z.
    if (Node* parent = parent_) parent->adopt(detach(), z);
}

// The visitor must not add or remove children of a node being walked, as that would break the
// iterators.
void Node::forEach(const std::function<void(Node&)>& visit) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->forEach(visit);
    visit(*this);
    for (; child != children_.end(); ++child) (*child)->forEach(visit);
}

void Node::drawTree(const Transform& parentToTarget) {
    if (!visible || scale.x == 0 || scale.y == 0) return;

    const Transform toTarget = parentToTarget * toParent();
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->drawTree(toTarget);
    draw(toTarget);
    for (; child != children_.end(); ++child) (*child)->drawTree(toTarget);
}

void Node::run(ActionPtr action) {
    actions_.push_back(std::make_shared<RunningAction>(
        RunningAction{ActionRun{std::move(action)}, director().steps()}));
}

void Node::stopActions() {
    // The list is emptied first, so an action started while these stop is kept and not stopped
    // with them.
    for (const auto& action : std::exchange(actions_, {})) action->run.stop();
}

void Node::arm(Member member, float seconds, std::optional<float> interval) {
    const auto pending = std::ranges::find(timers_, member, &Timer::member);
    // A member has one timer. Arming it again changes only the interval: with 0.5 seconds left, it
    // still fires in 0.5.
    if (pending != timers_.end()) {
        (*pending)->interval = interval;
        return;
    }
    timers_.push_back(
        std::make_shared<Timer>(Timer{member, seconds, interval, director().steps()}));
}

void Node::disarm(Member member) {
    std::erase_if(timers_, [member](const auto& timer) { return timer->member == member; });
}

// Callbacks add to and take from the lists that these two go through, so they go through copies.

void Node::stepActions(double seconds) {
    for (const auto& action : std::vector{actions_}) {
        // Skips an action that an earlier one in this loop started or stopped.
        if (action->addedInStep == director().steps() || !contains(actions_, action)) continue;
        if (action->run.advance(*this, seconds)) std::erase(actions_, action);
    }
}

void Node::stepTimers(double seconds) {
    for (const auto& timer : std::vector{timers_}) {
        if (timer->armedInStep == director().steps() || !contains(timers_, timer)) continue;
        timer->left -= seconds;
        if (timer->left > kInstant) continue;

        if (timer->interval) {
            // Carries the overshoot on, so the beat does not drift: -0.01 left with an interval of
            // 1 becomes 0.99. The floor of zero stops a short interval from building up a debt.
            timer->left = std::max(timer->left + *timer->interval, 0.0);
        } else {
            // Removed before the call, so that the callback can arm the same member afresh.
            std::erase(timers_, timer);
        }
        (this->*timer->member)();
    }
}

}  // namespace zv

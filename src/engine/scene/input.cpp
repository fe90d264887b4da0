/*
 * Keeps a list of the fingers that are down, in the order they landed, and turns it into touches
 * for layers and taps for menu items. A finger's button has three states: no value means that
 * layers hear it, a live pointer means that a button holds it, and an empty pointer means that it
 * is held but presses nothing. Gathered moves are delivered before a press or release, so layers
 * hear events in order. Handlers may pause or replace the scene, so listening is checked again
 * between calls.
 */
#include "engine/scene/input.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/nodes/menu.h"
#include "engine/scene/director.h"
#include "engine/scene/touch_tuning.h"

namespace zv {
namespace {

template <class T>
std::vector<std::shared_ptr<T>> topmostFirst() {
    // The walk visits nodes in drawing order, so reversing it puts the topmost first. The pointers
    // share ownership with the nodes, which therefore outlive handlers that remove them.
    std::vector<std::shared_ptr<T>> found;
    director().scene()->forEach([&](Node& node) {
        if (auto* wanted = dynamic_cast<T*>(&node))
            found.emplace_back(node.shared_from_this(), wanted);
    });
    std::ranges::reverse(found);
    return found;
}

// The touches must not point into fingers_, which a handler can clear by pausing the director.
void tellLayers(void (Layer::*handler)(Touches), Touches touches) {
    for (const auto& layer : topmostFirst<Layer>()) {
        if (layer->touchEnabled && Input::isListening()) (*layer.*handler)(touches);
    }
}

}  // namespace

bool Input::isListening() {
    return director().scene() && !director().isChangingScene() && !director().isPaused();
}

// The pointer is good only until fingers_ grows or shrinks.
Input::Finger* Input::find(FingerId id) {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::down(FingerId id, Vec2 at) {
    deliverMoves();
    if (find(id)) return;

    const Touch touch{at, at, id};
    const std::uint64_t now = director().steps();
    // A finger that lands before the screen listens is not lost: the screen takes it up then.
    if (!isListening()) return fingers_.push_back({id, touch, std::nullopt, now});
    for (const auto& button : topmostFirst<MenuItem>()) {
        if (button->takes(at)) return fingers_.push_back({id, touch, button, now});
        // One that does not answer now presses nothing when it is lifted, though it answers then.
        if (button->holds(at))
            return fingers_.push_back({id, touch, std::weak_ptr<MenuItem>{}, now});
    }
    // Listed before the layers are told, so fingersDown already includes it in touchesBegan.
    fingers_.push_back({id, touch, std::nullopt, now});
    tellLayers(&Layer::touchesBegan, {&touch, 1});
}

void Input::move(FingerId id, Vec2 to) {
    if (Finger* finger = find(id)) {
        finger->touch.location = to;
        finger->hasMoved = true;
        // A button's finger is never delivered, so its previous place is where it landed.
        if (finger->button && glm::distance(to, finger->touch.previous) >= kLongestTap)
            finger->hasTravelled = true;
    }
}

void Input::deliverMoves() {
    std::vector<Touch> touches;
    bool anyHasMoved = false;
    for (Finger& finger : fingers_) {
        if (finger.button) continue;
        // A finger at rest goes along if another has moved. Moves from 10 to 20 to 30 between two
        // deliveries arrive as one, with previous 10 and location 30.
        touches.push_back(finger.touch);
        anyHasMoved |= finger.hasMoved;
        // Settled even when no layer is listening, so a later screen gets no jump from moves made
        // before it.
        finger.touch.previous = finger.touch.location;
        finger.hasMoved = false;
    }
    if (anyHasMoved) tellLayers(&Layer::touchesMoved, touches);
}

void Input::up(FingerId id) {
    deliverMoves();
    // Looked up after the delivery, whose handlers may have cancelled the finger.
    if (!find(id)) return;
    // A copy, since the finger leaves the list before anyone is told of its end.
    const Finger finger = *find(id);
    cancel(id);

    if (!finger.button) return tellLayers(&Layer::touchesEnded, {&finger.touch, 1});
    const auto button = finger.button->lock();
    // Time is counted in steps: landing at step 100 and lifting at 112 is 12 / 60 = 0.2 seconds.
    // The small allowance below keeps rounding from refusing a tap of exactly the longest length.
    const double secondsDown =
        static_cast<double>(director().steps() - finger.landedStep) * Director::kStepSeconds;
    const bool isTap = !finger.hasTravelled && secondsDown <= kLongestTapSeconds + 1e-9;
    if (button && isTap && isListening() && button->takes(finger.touch.location)) button->press();
}

void Input::cancel(FingerId id) {
    std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; });
}

bool Input::isDown(FingerId id) const {
    return std::ranges::find(fingers_, id, &Finger::id) != fingers_.end();
}

std::vector<Touch> Input::fingersDown() const {
    std::vector<Touch> touches;
    for (const Finger& finger : fingers_) {
        if (!finger.button) touches.push_back(finger.touch);
    }
    return touches;
}

void Input::forgetButtons() {
    // Clearing the optional, rather than emptying the pointer in it, is what hands these fingers
    // to the layers.
    for (Finger& finger : fingers_) finger.button.reset();
}

void Input::pressBack() {
    if (!isListening()) return;
    for (const auto& layer : topmostFirst<Layer>()) {
        if (layer->backKeyEnabled && isListening()) layer->backKeyPressed();
    }
}

}  // namespace zv

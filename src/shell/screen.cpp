#include "shell/screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "services/analytics.h"
#include "services/round_fade.h"
#include "shell/level_map.h"

namespace zv {

Screen::Screen(const std::string& analyticsName) {
    add(std::make_shared<GoogleAnalytics>());
    GoogleAnalytics::call_google_analytics(analyticsName);
    ScaleMyView_Init();
    everyFrame(&Screen::ScaleMyView);
    everyFrame(&Screen::listen);
}

Screen* Screen::of(Node& node) {
    for (Node* above = &node; above; above = above->parent()) {
        if (auto* screen = dynamic_cast<Screen*>(above)) return screen;
    }
    return nullptr;
}

void Screen::leave(const SceneFactory& next, float fadeSeconds) {
    if (!isBoundForMap_) depart(next, fadeSeconds);
}

void Screen::depart(const SceneFactory& next, float fadeSeconds) {
    if (std::exchange(isLeaving_, true)) return;

    // From here on a new squeeze is for the next screen to see.
    cancel(&Screen::ScaleMyView);
    director().replaceScene(fadeSeconds > 0 ? CCTransitionRoundFade::create(fadeSeconds, next())
                                            : next());
}

void Screen::returnToMap(float fadeSeconds) {
    if (isLeaving_) return;
    depart(Level_screen::scene, fadeSeconds);

    // Its timers run on through the fade, and a line that they start would talk over the map.
    Node* root = this;
    while (root->parent()) root = root->parent();
    root->hush();
}

void Screen::leaveForMap(float fadeSeconds) {
    if (isLeaving_) return;
    audio().stopAllEffects();
    returnToMap(fadeSeconds);
}

void Screen::backKeyPressed() { leaveForMap(1); }

void Screen::lockTouchFor(float seconds) {
    Set_Touch_Off();
    after(seconds, &Screen::Set_Touch_On);
}

SettingPanel* Screen::addSettingPanel(GearSide side, int z) {
    SettingPanel* panel = add(SettingPanel::create(), z);
    if (side == GearSide::Right) {
        panel->position.x = 870;
        panel->isVertical = true;
    }
    return panel;
}

bool Screen::isTapped(const Node* node) const {
    const Rect box = node->boxOnCanvas();
    return box.holds(handled_.landedAt) && box.holds(handled_.at);
}

std::size_t Screen::seenAmong(Vec2 point, std::span<const Node* const> touched) {
    std::size_t seen = 0;  // The first, unless one of them shows under the finger.
    forEach([&](Node& node) {
        const auto found = std::ranges::find(touched, &node);
        if (found != touched.end() && !node.isClearAt(point)) seen = found - touched.begin();
    });
    return seen;
}

void Screen::Finger::travelTo(Vec2 location) {
    at = location;
    hasTravelled = hasTravelled || glm::distance(location, landedAt) >= kLongestTap;
}

bool Screen::Finger::isTap() const {
    const auto secondsDown =
        static_cast<double>(director().steps() - landedStep) * Director::kStepSeconds;
    return !hasTravelled && secondsDown <= kLongestTapSeconds + 1e-9;
}

/// A screen starts to listen when its touch comes on, or when the fade or the pause that kept
/// touches from it ends. It looks every frame, and before every touch, but for the finger that is
/// `landing` then, which lands by itself.
void Screen::listenBesides(std::optional<std::int64_t> landing) {
    const bool listens = touchEnabled && Input::isListening();
    if (listens && !isListening_) landFingersDown(landing);
    isListening_ = listens;
}

/// No finger is lost to a pause: each that is down lands where it is now. One that carries goes
/// on carrying, and one that the screen knew answers no second time.
void Screen::landFingersDown(std::optional<std::int64_t> landing) {
    std::vector<Touch> down = director().input().fingersDown();
    std::erase_if(down, [landing](const Touch& touch) { return touch.finger == landing; });
    std::erase_if(fingers_, [&](const Finger& finger) {
        return std::ranges::find(down, finger.id, &Touch::finger) == down.end();
    });
    const bool carries = isCarrying();
    for (Finger& finger : fingers_) {
        if (carries && (finger.leads || finger.joins)) continue;
        const Vec2 at = std::ranges::find(down, finger.id, &Touch::finger)->location;
        finger = {.id = finger.id, .landedAt = at, .at = at, .landedStep = director().steps()};
    }
    if (!carries && !fingers_.empty()) fingers_.front().leads = true;

    for (const Touch& touch : down) {
        if (std::ranges::find(fingers_, touch.finger, &Finger::id) == fingers_.end())
            land({touch.location, touch.location, touch.finger});
    }
    const auto leader = std::ranges::find_if(fingers_, &Finger::leads);
    if (leader != fingers_.end()) touch_point = fromCanvas(leader->at);
}

void Screen::forgetLiftedFingers() {
    // A finger that the system cancelled has no end of its own.
    std::erase_if(fingers_,
                  [](const Finger& finger) { return !director().input().isDown(finger.id); });
}

void Screen::touchesBegan(Touches touches) {
    const Touch& touch = touches.front();
    listenBesides(touch.finger);
    forgetLiftedFingers();
    std::erase_if(fingers_, [&](const Finger& finger) { return finger.id == touch.finger; });
    land(touch);
}

void Screen::land(const Touch& touch) {
    const Vec2 leaderPoint = touch_point;
    handled_ = {.id = touch.finger,
                .landedAt = touch.location,
                .at = touch.location,
                .landedStep = director().steps()};
    touch_point = fromCanvas(touch.location);
    onTouchBegan({&touch, 1});
    if (!isCarrying()) answer(handled_);

    // A finger takes nothing as it lands, so it leads only if none does; one that drags and takes
    // something leads from then on.
    handled_.leads = !anotherFingerLeads();
    handled_.joins = !handled_.leads && isCarrying() && joinsCarry(touch_point);
    if (!handled_.leads) touch_point = leaderPoint;
    fingers_.push_back(handled_);
}

/// `touch_point` is where the finger landed.
void Screen::answer(Finger& finger) {
    if (std::exchange(finger.hasAnswered, true)) return;
    answerTouch();
}

std::vector<Touch> Screen::gestureOf(Touches touches, const Finger& leader) const {
    const auto touchOf = [touches](const Finger& finger) {
        return *std::ranges::find(touches, finger.id, &Touch::finger);
    };
    std::vector<Touch> gesture{touchOf(leader)};
    for (const Finger& finger : fingers_) {
        if (finger.joins) gesture.push_back(touchOf(finger));
    }
    return gesture;
}

void Screen::touchesMoved(Touches touches) {
    listen();
    // A move holds every finger that is down, so one that the system cancelled is gone.
    std::erase_if(fingers_, [touches](const Finger& finger) {
        return std::ranges::none_of(touches,
                                    [&](const Touch& touch) { return touch.finger == finger.id; });
    });
    std::vector<std::int64_t> startingDrags;
    for (Finger& finger : fingers_) {
        const bool wasDrag = finger.hasTravelled;
        finger.travelTo(std::ranges::find(touches, finger.id, &Touch::finger)->location);
        if (finger.hasTravelled && !wasDrag) startingDrags.push_back(finger.id);
    }
    for (const std::int64_t id : startingDrags)
        beginDrag(*std::ranges::find(fingers_, id, &Finger::id), touches);

    const auto leader = std::ranges::find_if(fingers_, &Finger::leads);
    if (leader == fingers_.end()) return;
    std::vector<Touch> gesture = gestureOf(touches, *leader);
    if (std::exchange(isCarryNew_, false) && gesture.size() > 1) {
        // Fingers that move a thing together measure from where they were when they took it.
        for (Touch& touch : gesture) touch.previous = touch.location;
    }
    const bool hasMoved = std::ranges::any_of(
        gesture, [](const Touch& touch) { return touch.location != touch.previous; });
    if (gesture.size() < touches.size() && !hasMoved) return;

    handled_ = *leader;
    touch_point = fromCanvas(gesture.front().location);
    onTouchMoved(gesture);
}

void Screen::beginDrag(Finger& finger, Touches touches) {
    if (isCarrying()) return;
    const Finger leader = handled_;
    const Vec2 leaderPoint = touch_point;
    if (takeWith(finger, touches)) return;

    // A finger may rest on a thing, or two may land either side of it, while this one spreads
    // away: the two move it.
    for (Finger& other : fingers_) {
        if (&other == &finger) continue;
        if (wouldJoinCarry(fromCanvas(other.at), fromCanvas(finger.at)) &&
            takeWith(other, touches, &finger))
            return;
    }
    handled_ = leader;
    touch_point = leaderPoint;
}

/// The taker leads if it takes something, and the fingers that are beside it then may join it.
bool Screen::takeWith(Finger& taker, Touches touches, const Finger* partner) {
    const auto touchOf = [touches](const Finger& finger) {
        return *std::ranges::find(touches, finger.id, &Touch::finger);
    };
    std::vector<Touch> takers{touchOf(taker)};
    if (partner) takers.push_back(touchOf(*partner));

    touch_point = fromCanvas(taker.landedAt);
    answer(taker);
    handled_ = taker;
    onDragBegan(takers);
    if (!isCarrying()) return false;
    isCarryNew_ = true;
    for (Finger& other : fingers_) {
        other.leads = &other == &taker;
        other.joins = !other.leads && joinsCarry(fromCanvas(other.at));
    }
    return true;
}

void Screen::touchesEnded(Touches touches) {
    listen();
    const Touch& touch = touches.front();
    const auto lifted = std::ranges::find(fingers_, touch.finger, &Finger::id);
    const bool isKnown = lifted != fingers_.end();
    handled_ = isKnown
                   ? *lifted
                   : Finger{.id = touch.finger, .landedAt = touch.location, .at = touch.location};
    forgetLiftedFingers();  // This one among them.

    // One that the screen never knew counts as leading, unless another leads, and as no tap: it
    // rested there for as long as the screen could tell.
    if (!isKnown) handled_.leads = std::ranges::none_of(fingers_, &Finger::leads);
    handled_.travelTo(touch.location);

    // Of two fingers that move one thing, either may lift, and the other carries it on.
    const auto heir = std::ranges::find_if(fingers_, &Finger::joins);
    if (handled_.leads && heir != fingers_.end() && isCarrying()) {
        heir->leads = true;
        heir->joins = false;
        return;
    }

    const Vec2 leaderPoint = touch_point;
    if (isKnown && handled_.isTap()) {
        touch_point = fromCanvas(handled_.landedAt);
        onTap(touches);
    }
    touch_point = fromCanvas(touch.location);
    if (!handled_.leads) {
        onOtherTouchEnded(touches);
        touch_point = leaderPoint;
        return;
    }
    onTouchEnded(touches);
    logInfo("ccp(POSX*{:2.0f},POSY*{:2.0f})", touch_point.x,
            touch_point.y);  // For laying things out.
}

/// Anchors the screen at the edge that stays in place, and gives the vertical scale.
float Screen::anchorForSqueeze() {
    const float percent = ScalePixels;
    anchor = {0.5f, percent < 0 ? 0 : 1};
    return std::abs(percent) / 100;
}

void Screen::ScaleMyView_Init() {
    IsScaleWithAnimation = false;
    scale.y = anchorForSqueeze();
}

void Screen::ScaleMyView() {
    if (IsScaleWithAnimation.exchange(false))
        run(scaleTo(0.5f, {restingWidth(), anchorForSqueeze()}));
}

}  // namespace zv

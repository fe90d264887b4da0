#include "engine/scene/director.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/render/texture.h"

namespace zv {

void Director::replaceScene(ScenePtr next) {
    if (!scene_) return enter(std::move(next));
    next_ = std::move(next);
}

void Director::enter(ScenePtr next) {
    // Fingers stay down through a change of scene, and the next screen takes them up.
    input_.forgetButtons();
    transition_ = dynamic_cast<Transition*>(next.get());
    if (transition_) {
        if (scene_) transition_->outgoing_ = transition_->add(scene_);
        transition_->add(transition_->incoming_)->visible = false;
        transition_->begin();
    }
    scene_ = std::move(next);
    textures().removeUnused();
}

void Director::pause() {
    paused_ = true;
    input_.cancelAll();
}

bool Director::step(double seconds) {
    if (paused_ || !scene_) return false;
    audio().advance(seconds);  // First, for the moves are this step's too.
    input_.deliverMoves();
    ++steps_;

    // Held here, a node outlives the step even if a callback removes it.
    std::vector<std::shared_ptr<Node>> busy;
    scene_->forEach([&](Node& node) {
        if (node.isAnimated_ || !node.actions_.empty() || !node.timers_.empty()) {
            busy.push_back(node.shared_from_this());
        }
    });
    // Asked afresh for each node, since what runs before it may have hushed it.
    const auto eachInItsTurn = [&busy](const auto& work) {
        for (const auto& node : busy) {
            const Audio::Hush hush{node->isHushed()};
            work(*node);
        }
    };
    eachInItsTurn([=](Node& node) {
        if (!node.actions_.empty()) node.stepActions(seconds);
    });
    eachInItsTurn([=](Node& node) {
        if (!node.timers_.empty()) node.stepTimers(seconds);
    });
    eachInItsTurn([=](Node& node) {
        if (node.isAnimated_) node.animate(static_cast<float>(seconds));
    });
    busy.clear();

    if (transition_ && transition_->finished_) {
        transition_->hideOutShowIn();
        transition_->incoming_->detach();
        enter(transition_->incoming_);
    }
    if (transition_ || !next_) return false;
    enter(std::exchange(next_, nullptr));
    return true;
}

}  // namespace zv

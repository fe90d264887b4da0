/*
 * Drives an action from first step to last: `ActionRun` starts and stops it, `IntervalAction`
 * turns elapsed seconds into progress, and `Tween` hands that, bent by its curve, to the setter
 * its plan made.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <utility>

namespace zv {

std::optional<double> ActionRun::advance(Node& target, double seconds) {
    if (!std::exchange(underWay_, true)) action_->startWithTarget(target);
    const auto left = action_->step(target, seconds);
    if (left) stop();
    return left;
}

void ActionRun::stop() {
    // The flag is cleared first, so a nested or second call does nothing.
    if (std::exchange(underWay_, false)) action_->stop();
}

std::optional<double> IntervalAction::step(Node& target, double seconds) {
    elapsed_ += seconds;
    if (elapsed_ + kInstant < duration_) {
        update(target, static_cast<float>(elapsed_ / duration_));
        return std::nullopt;
    }
    update(target, 1);
    return std::max(elapsed_ - duration_, 0.0);
}

void Tween::startWithTarget(Node& target) {
    IntervalAction::startWithTarget(target);
    set_ = plan_(target);
}

void Tween::update(Node& /*target*/, float progress) {
    // The curve is left out at 1, so a tween lands exactly even where its curve does not.
    set_(curve_ && progress < 1 ? curve_(progress) : progress);
}

}  // namespace zv

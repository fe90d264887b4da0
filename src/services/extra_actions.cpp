/*
 * Each action does its work once, as it starts, after the base class has handled the start.
 */
#include "services/extra_actions.h"

#include "engine/scene/node.h"

namespace zv {

void CCSoundAction::startWithTarget(Node& target) {
    IntervalAction::startWithTarget(target);
    // An empty `isDue_` counts as due; calling it would throw.
    if (!isDue_ || isDue_()) soundId = audio().play(getFileName());
}

void CCSoundAction::stop() { audio().stop(soundId); }

void CCZorderChange::startWithTarget(Node& target) {
    IntervalAction::startWithTarget(target);
    target.setZ(newZOrder);
}

}  // namespace zv

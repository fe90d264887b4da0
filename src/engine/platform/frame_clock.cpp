#include "engine/platform/frame_clock.h"

#include <utility>

#include "engine/scene/director.h"

namespace zv {
namespace {

using Time = FrameClock::Time;
using Nanoseconds = Time::duration;

constexpr auto kStep =
    std::chrono::duration_cast<Nanoseconds>(std::chrono::duration<double>{Director::kStepSeconds});
constexpr auto kLongPause = 6 * kStep;

// A host may give any time at all, so these stop at the ends of the range instead of overflowing.

Nanoseconds between(Time from, Time to) {
    const Nanoseconds offset = from.time_since_epoch();
    if (offset < Nanoseconds::zero() && to > Time::max() + offset) return Nanoseconds::max();
    if (offset > Nanoseconds::zero() && to < Time::min() + offset) return Nanoseconds::min();
    return to - from;
}

Time after(Time time, Nanoseconds wait) {
    return time > Time::max() - wait ? Time::max() : time + wait;
}

}  // namespace

int FrameClock::stepsDue(Time now) {
    const Nanoseconds late = between(next_, now);
    // Half a step out of phase, so that a display at the same rate never gets none or two.
    if (std::exchange(isRestarted_, false) || late > kLongPause || late < -kLongPause) {
        next_ = after(now, kStep / 2);
        return 1;
    }
    if (late < Nanoseconds::zero()) return 0;
    const auto steps = late / kStep + 1;
    next_ = after(next_, steps * kStep);
    return static_cast<int>(steps);
}

}  // namespace zv

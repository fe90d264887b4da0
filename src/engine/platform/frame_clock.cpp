#include "engine/platform/frame_clock.h"

#include <utility>

#include "engine/scene/director.h"

namespace zv {

int FrameClock::stepsDue(Time now) {
    constexpr auto kStep = std::chrono::duration_cast<Time::duration>(
        std::chrono::duration<double>{Director::kStepSeconds});
    constexpr auto kLongPause = 6 * kStep;

    // Half a step out of phase, so that a display at the same rate never gets none or two.
    if (std::exchange(isRestarted_, false) || now - next_ > kLongPause) next_ = now - kStep / 2;
    int steps = 0;
    for (; next_ <= now; next_ += kStep) ++steps;
    return steps;
}

}  // namespace zv

#include "engine/platform/frame_clock.h"

#include "engine/scene/director.h"

namespace zv {

int FrameClock::stepsDue(Time now) {
    constexpr auto kStep = std::chrono::duration_cast<Time::duration>(
        std::chrono::duration<double>{Director::kStepSeconds});
    constexpr auto kLongPause = 6 * kStep;

    if (now - next_ > kLongPause) restart(now);
    int steps = 0;
    for (; next_ <= now; next_ += kStep) ++steps;
    return steps;
}

}  // namespace zv

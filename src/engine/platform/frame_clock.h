// Turns real time into whole steps, so that the game runs at one speed on any display.
#pragma once

#include <chrono>

namespace zv {

class FrameClock {
public:
    /// In nanoseconds, as hosts give it, so that any time of theirs converts exactly.
    using Time = std::chrono::time_point<std::chrono::steady_clock, std::chrono::nanoseconds>;

    /// The number of steps to take now, never more than a few. A slow frame is made up for; a long
    /// pause is not, and neither is a time that jumps back.
    int stepsDue(Time now);

    /// The next frame takes one step, however late it comes.
    void restart() { isRestarted_ = true; }

    Time nextStep() const { return next_; }

private:
    Time next_;
    bool isRestarted_ = true;
};

}  // namespace zv

// Turns real time into whole steps, so that the game runs at one speed on any display.
#pragma once

#include <chrono>

namespace zv {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// The number of steps to take now. A slow frame is made up for; a long pause is not.
    int stepsDue(Time now);

    /// Forgets the time that has passed: the next step is due at `now`.
    void restart(Time now) { next_ = now; }

    Time nextStep() const { return next_; }

private:
    Time next_;
};

}  // namespace zv

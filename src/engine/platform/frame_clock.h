// Turns real time into whole steps, so that the game runs at one speed on any display.
#pragma once

#include <chrono>

namespace zv {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// The number of steps to take now. A slow frame is made up for; a long pause is not.
    int stepsDue(Time now);

    /// The next frame takes one step, however late it comes.
    void restart() { isRestarted_ = true; }

    Time nextStep() const { return next_; }

private:
    Time next_;
    bool isRestarted_ = true;
};

}  // namespace zv

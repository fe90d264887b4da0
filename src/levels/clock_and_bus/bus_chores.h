// What washing the bus and tidying its inside have in common. Both are a
// `ScreenOf<Self, BusChore>`.
#pragma once

#include "shell/screen.h"

namespace zv {

class BusChore : public Screen {
public:
    void start_touch() { Set_Touch_On(); }
    void start_keyback() { Set_KeyPad_On(); }

protected:
    /// The back key comes on after three seconds.
    explicit BusChore(const std::string& analyticsName);

    /// Praises five times out of seven, so that a run of quick taps is not all talk.
    static void Appriciation();

    /// A click and a wobble, unless the sprite is wobbling already.
    static void Tap_Effect(Sprite& sprite);

    void actionfinished() { action_running = 0; }

private:
    int action_running = 0;
};

}  // namespace zv

// The room that both screens of level 2 play in: the girl, her table, and toys that answer a tap.
#pragma once

#include "engine/skeleton/skeleton.h"
#include "services/particle_setup.h"
#include "shell/screen.h"

namespace zv {

class Bedroom : public Screen {
protected:
    explicit Bedroom(const std::string& analyticsName);

    /// Where the bag stands while it is packed.
    static constexpr Vec2 kBagPlace{341, 308};

    /// Every toy under `touch_point` answers in its own way.
    void playWithToys();

    /// Narrows, swells, settles and rests.
    static ActionPtr wobble();

    static void Right_Appreciation_Sound();

    ParticleSetup* particles;
    Skeleton* girl;
    Sprite* bagShadow;

private:
    Sprite* horse;
    Sprite* ball;
    std::vector<Sprite*> poppingToys;
};

}  // namespace zv

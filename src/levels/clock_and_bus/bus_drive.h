// Level 5 begins: the school bus drives along a street, and stops at the bus wash.
#pragma once

#include "engine/nodes/particle_system.h"
#include "shell/screen.h"

namespace zv {

class View6_Moving_Bus final : public ScreenOf<View6_Moving_Bus> {
public:
    View6_Moving_Bus();

private:
    void addStreet();
    void addBus();
    void drive();
    void Show_Next_Btn();
    void onTap(Touches touches) override;
    void Navigate();

    Layer* street_layer;  // It is the street that moves; the bus stays in the middle.
    Sprite* bus_shadow;
    Sprite* bus_sprite;
    Sprite* bus_window;
    Sprite* rear_wheel;
    Sprite* front_wheel;
    Sprite* next_button;
    ParticleSystem* smoke;
};

}  // namespace zv

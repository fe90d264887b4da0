// Level 5, inside the bus: nine bits of litter are tapped away, the floor is vacuumed, and an air
// freshener goes onto its hook.
#pragma once

#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_target.h"
#include "levels/clock_and_bus/bus_chores.h"
#include "services/hint_animation.h"
#include "services/particle_setup.h"

namespace zv {

class View5_Bus_Innerview final : public ScreenOf<View5_Bus_Innerview, BusChore> {
public:
    View5_Bus_Innerview();

private:
    enum class Phase { Garbage, Dust, Hook, Leaving };
    enum class Held { Nothing, Vacuum, AirFreshener };

    void addGarbage();
    void addDust();
    void addTools();

    void onTouchBegan(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return held_item != Held::Nothing; }

    void tapGarbage();
    void bringVacuum();
    bool grabs(const Sprite* item) const;

    void moveVacuum(const Touch& stroke);
    void wipeDust(const Touch& stroke);
    void switchVacuumOff();
    void finishDust();

    void moveAirFreshener();
    void hangAirFreshener();
    HintAnimation& hookHint() const { return *Hintanim.back(); }

    void Navigate();

    SettingPanel* sp_bus_inner;
    ParticleSetup* particle;
    std::array<HintAnimation*, 10> Hintanim{};  // One for each bit of litter, then the hook's.

    std::vector<Sprite*> garbage;
    int garbage_count = 0;

    RenderTarget* dust_cover = nullptr;
    Sprite* dust_eraser = nullptr;
    std::vector<Vec2> dust_points;  // Those that are left.
    int dust_count = 0;
    std::vector<Vec2> stillDusty;  // The points that have not been wiped, counted or not.

    Sprite* vacuum = nullptr;
    Sprite* vacuum_base = nullptr;
    ParticleSystem* vacuum_blow = nullptr;
    LoopedEffect vacuum_sound_id;

    Sprite* air_freshener = nullptr;
    Sprite* hook_back;
    Sprite* hook_front;

    Held held_item = Held::Nothing;
    Phase phase_count = Phase::Garbage;
};

}  // namespace zv

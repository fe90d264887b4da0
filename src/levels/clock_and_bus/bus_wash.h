// Level 5: behind a shutter stands the dirty bus, and five tools come in turn to clean it.
// bus_wash.cpp has the garage and the coming and going of the tools, bus_wash_tools.cpp their work.
#pragma once

#include "engine/nodes/particle_system.h"
#include "levels/clock_and_bus/bus_chores.h"
#include "services/hint_animation.h"
#include "services/particle_setup.h"

namespace zv {

class View5_Bus_cleaning final : public ScreenOf<View5_Bus_cleaning, BusChore> {
public:
    View5_Bus_cleaning();

private:
    /// Numbered as their pictures are. They come as soap, shower, towel, vacuum and spray.
    enum class Tool { None, Shower, Vacuum, Soap, Spray, Towel };

    static constexpr int kBubbleCount = 31;
    static constexpr int kDropCount = 10;
    static constexpr int kSpotCount = 20;
    using Spots = std::array<Vec2, kSpotCount>;

    Sprite& tool(Tool which) const { return *tools.at(static_cast<int>(which) - 1); }
    static Vec2 homeOf(Tool which);

    void addShutter();
    void addBus();
    void addTools();
    void addFoamAndWater();

    void onTouchBegan(Touches touches) override;
    void answerTouch() override;
    void onDragBegan(Touches touches) override;
    bool isOnDueTool() const;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return held_tool != Tool::None; }

    void raiseShutter();
    void bringIn(Tool which, float wait, float seconds);
    void grab();
    void letGo();

    void rubSoap();
    void moveShower();
    void update();
    void rubTowel();
    void moveVacuum();
    void moveSpray();

    void finishStage();
    void finishSoaping();
    void finishShowering();
    void finishWiping();
    void finishVacuuming();
    void finishSpraying();
    void Transition();

    SettingPanel* sp_bus_clean;
    ParticleSetup* Wash_particle;
    HintAnimation* Hints;

    Layer* shutter_layer;
    Sprite* shutter_button;
    Vec2 shutter_touch_point;
    Sprite* bus;
    Sprite* dirt_overlay;
    int dirt_level = 0;

    std::array<Sprite*, 5> tools;
    Tool dueTool = Tool::None;  // The one whose turn it is; none while the shutter is down.
    Tool held_tool = Tool::None;
    Sprite* shower_hit_area;
    ParticleSystem* shower_water;
    ParticleSystem* spray_mist;
    ParticleSystem* vacuum_blow;
    ParticleSystem* sparkle;
    LoopedEffect shower_sound_id, vacuum_sound_id, spray_sound_id;

    // A level is an opacity, from 0 to 255.
    std::array<Sprite*, kBubbleCount> bubbles;
    std::array<int, kBubbleCount> bubble_levels{};
    std::array<Sprite*, kDropCount> drops;
    std::array<int, kDropCount> drop_levels;
    Spots vacuum_spots, spray_spots;

    int soaped_count = 0;
    int washed_count = 0;
    int wiped_count = 0;
    int vacuumed_count = 0;
    int sprayed_count = 0;
};

}  // namespace zv

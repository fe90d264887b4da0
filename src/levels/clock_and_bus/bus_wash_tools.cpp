// What each tool does to the bus while it is held.

#include <utility>

#include "levels/clock_and_bus/bus_wash.h"

namespace zv {
namespace {

/// How much foam or water one touch of a tool brings or takes, out of 255.
constexpr int kRub = 5;

constexpr int kSpotsToVacuum = 15;

/// However fast the finger is, the clip starts once in `seconds`. The clock is a fade of the tool
/// that is too slight to see.
void soundRubbing(Sprite& tool, const char* clip, float seconds) {
    if (tool.opacity != 255) return;
    tool.opacity = 254;
    tool.run(fadeTo(seconds, 255));
    audio().play(clip);
}

}  // namespace

void View5_Bus_cleaning::rubSoap() {
    Sprite& soap = tool(Tool::Soap);
    soap.position = touch_point + Vec2{0, 50};

    for (int i = 0; i < kBubbleCount; ++i) {
        int& level = bubble_levels.at(i);
        if (level == 255 || !soap.box().meets(bubbles.at(i)->box())) continue;

        soundRubbing(soap, "soap rub.mp3", 0.5f);
        level += kRub;
        if (level == 250) level = 255;
        bubbles.at(i)->opacity = level;
        if (level == 255 && ++soaped_count == kBubbleCount) finishSoaping();
    }
}

void View5_Bus_cleaning::moveShower() {
    Sprite& shower = tool(Tool::Shower);
    shower.position.x = shower_hit_area->position.x = touch_point.x;

    // Any lower, and its hose would come away from the ceiling.
    if (touch_point.y <= 490) return;
    shower.position.y = touch_point.y + 40;
    shower_hit_area->position.y = touch_point.y - 80;
}

/// The shower washes on every frame, whether or not the finger moves.
void View5_Bus_cleaning::update() {
    const Rect water = shower_hit_area->box();
    for (int i = 0; i < kBubbleCount; ++i) {
        int& level = bubble_levels.at(i);
        if (level == 0 || !water.meets(bubbles.at(i)->box())) continue;

        bubbles.at(i)->opacity = level -= kRub;
        if (dirt_level > 0) dirt_overlay->opacity = --dirt_level;
        if (level == 0 && ++washed_count == kBubbleCount) return finishShowering();
    }
    for (Sprite* drop : drops) {
        if (water.meets(drop->box())) drop->run(fadeTo(0.4f, 255));
    }
}

void View5_Bus_cleaning::rubTowel() {
    Sprite& towel = tool(Tool::Towel);
    towel.position = touch_point;

    for (int i = 0; i < kDropCount; ++i) {
        Sprite& drop = *drops.at(i);
        int& level = drop_levels.at(i);
        if (level == 0 || !drop.visible || !towel.box().meets(drop.box())) continue;

        soundRubbing(towel, "towel RUB.mp3", 0.7f);
        sp_bus_clean->visible = true;
        drop.opacity = level -= kRub;
        if (level == 0 && ++wiped_count == kDropCount) finishWiping();
    }
}

void View5_Bus_cleaning::moveVacuum() {
    Sprite& vacuum = tool(Tool::Vacuum);
    vacuum.position.x = touch_point.x - 20;

    // Any higher, and the end of its hose would show.
    if (touch_point.y < 533) vacuum.position.y = touch_point.y - 230;

    const Rect suction{touch_point + Vec2{-150, 100}, {130, 130}};
    for (Vec2& spot : vacuum_spots) {
        if (!suction.holds(spot)) continue;
        spot = kParked;
        if (++vacuumed_count == kSpotsToVacuum) finishVacuuming();
    }
}

void View5_Bus_cleaning::moveSpray() {
    Sprite& spray = tool(Tool::Spray);
    spray.position = touch_point + Vec2{0, 70};

    for (Vec2& spot : spray_spots) {
        if (!spray.box().holds(spot)) continue;
        sparkle->position = std::exchange(spot, kParked);
        if (++sprayed_count == kSpotCount) finishSpraying();
    }
}

}  // namespace zv

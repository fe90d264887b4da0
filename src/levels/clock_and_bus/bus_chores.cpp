/*
 * Gives the bus chores their shared praise, tap wobble and delayed back key.
 */
#include "levels/clock_and_bus/bus_chores.h"

namespace zv {
namespace {

constexpr std::array kPraise{"AWESOME .mp3", "PERFECT .mp3", "THAT'S NICE .mp3", "WOW .mp3",
                             "SO SWEET.mp3"};

}  // namespace

BusChore::BusChore(const std::string& analyticsName) : Screen(analyticsName) {
    after(3, &BusChore::start_keyback);
}

void BusChore::Appriciation() {
    // Draws of 5 and 6 lie past the five clips and stay silent.
    const int draw = randomBelow(7);
    if (draw < std::ssize(kPraise)) audio().play(kPraise.at(draw));
}

void BusChore::Tap_Effect(Sprite& sprite) {
    // One action means a wobble is under way. Otherwise the scale is reset first.
    if (sprite.runningActions() == 1) return;

    audio().play("Tap Button.mp3");
    sprite.stopActions();
    sprite.scale = {1, 1};
    sprite.run(sequence(scaleTo(0.18f, 1.2f), scaleTo(0.15f, 0.8f), elasticOut(scaleTo(0.5f, 1))));
}

}  // namespace zv

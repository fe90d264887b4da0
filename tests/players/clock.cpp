/*
 * Puts the clock together, one carry a turn: first the centre and the hands onto the pivot, then
 * the loose digits into their slots. Distances are measured in the screen's own space; only the
 * finger's target is turned into a canvas point.
 */
#include "players/clock.h"

#include "engine/core/log.h"

namespace zv {

Sprite& clockDigit(const Player& player, int number) {
    return player.sprite(fmt::format("View2_clock_{}.png", number));
}

Vec2 clockSlot(int number) {
    // The slots are 30 degrees apart on a circle: 3 gives 0 degrees, to the right, and 12 gives
    // -270, which is straight up.
    return Vec2{506, 381} + 236.0f * heading(90 - 30 * static_cast<float>(number));
}

void carryOnClock(Player& player, const Node& thing, Vec2 to, double seconds) {
    // The thing is expected to ride 100 above the finger, so the finger stops that far below the
    // target.
    const Vec2 finger = transformed(player.screen()->toCanvas(), to - Vec2{0, 100});
    player.drag(Player::where(thing), finger, seconds);
}

namespace {

void playClock(Player& player) {
    if (player.sees("setting_next.png")) return player.tap("setting_next.png");

    constexpr Vec2 kPivot{500, 384};
    for (const char* picture : {"View2_center.png", "View2_hour_hand.png", "View2_minute_hand.png",
                                "View2_second_hand.png"}) {
        const Sprite& part = player.sprite(picture);
        if (glm::distance(part.position, kPivot) > 2) return carryOnClock(player, part, kPivot);
    }
    for (int number = 1; number <= 12; ++number) {
        const Sprite& digit = clockDigit(player, number);
        // A digit that is hidden, at scale 0 or within 8 of its slot is left alone; otherwise
        // placed digits would be picked up again.
        const bool isLoose = digit.visible && digit.scale.x > 0 &&
                             glm::distance(digit.position, clockSlot(number)) > 8;
        if (isLoose) return carryOnClock(player, digit, clockSlot(number));
    }
    // Nothing is on offer. If the system took the last touch away, the game still waits for its
    // end.
    player.tap(kCentre);
}

const bool kLearnt = Player::learn("View2_Clock", playClock);

}  // namespace
}  // namespace zv

/*
 * Clears the bus in a fixed order, one job a turn: litter is tapped away, then one thing is
 * dragged to its hook, then the vacuum cleaner goes over the floor.
 */
#include "engine/core/log.h"
#include "players/player.h"

namespace zv {
namespace {

constexpr const char* kVacuum = "bus_innner_vacuum_cleaner_2.png";

/// To and fro over the floor, a little further down the aisle each time.
void vacuumTheFloor(Player& player) {
    const Rect head = player.sprite(kVacuum).boxOnCanvas();
    player.down({head.centre().x, head.far().y - 40});
    for (const float y : {60.0f, 130.0f, 200.0f, 270.0f}) {
        // The strokes get shorter as y grows: at 60 they run between x 180 and 790, at 270 between
        // 285 and 580.
        player.slide({150 + y / 2, y}, 0.8);
        player.slide({850 - y, y}, 0.8);
    }
    player.up();
}

void playBusInterior(Player& player) {
    for (int number = 1; number <= 9; ++number) {
        const std::string litter = fmt::format("bus_inner_dart_{}.png", number);
        if (player.sees(litter)) return player.tap(litter);
    }
    if (player.sees("bus_inner_sent.png")) {
        player.drag(player.where("bus_inner_sent.png"), player.where("bus_inner_hook_2.png"), 1);
    } else if (player.sees(kVacuum)) {
        // The grip is worked out after this pause, from where the cleaner is by then.
        player.wait(0.5);
        vacuumTheFloor(player);
    }
}

const bool kLearnt = Player::learn("View5_Bus_Innerview", playBusInterior);

}  // namespace
}  // namespace zv

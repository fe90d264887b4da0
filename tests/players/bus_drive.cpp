/*
 * Taps Next once it is in sight; until then a turn does nothing.
 */
#include "players/player.h"

namespace zv {
namespace {

void playBusDrive(Player& player) {
    if (player.sees("setting_next.png")) player.tap("setting_next.png");
}

const bool kLearnt = Player::learn("View6_Moving_Bus", playBusDrive);

}  // namespace
}  // namespace zv

// How a player finds and moves the things on the clock's screen.
#pragma once

#include "players/player.h"

namespace zv {

Sprite& clockDigit(const Player& player, int number);

/// Where a digit belongs, in the screen's own narrowed space.
Vec2 clockSlot(int number);

/// Takes the thing, brings it over a point of the screen's own space and lets go.
void carryOnClock(Player& player, const Node& thing, Vec2 to, double seconds = 0.4);

}  // namespace zv

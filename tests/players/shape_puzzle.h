// How a player finds and moves the pieces of the puzzle that is showing.
#pragma once

#include "players/player.h"

namespace zv {

Sprite& puzzlePiece(const Player& player, int number);

/// Takes what lies at `grip`, brings it over `to` and lets go.
void carryPuzzlePiece(Player& player, Vec2 grip, Vec2 to);

}  // namespace zv

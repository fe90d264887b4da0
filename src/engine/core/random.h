// The one source of chance. With the same seed and the same touches a game plays the same.
#pragma once

#include <cstdint>

namespace zv {

void seedRandom(std::uint32_t seed);

std::uint32_t randomNumber();

/// A whole number from 0 to `limit` - 1.
int randomBelow(int limit);

/// A number from `low` up to `high`.
float randomBetween(float low, float high);

}  // namespace zv

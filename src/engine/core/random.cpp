#include "engine/core/random.h"

#include <random>

namespace zv {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) { generator().seed(seed); }

std::uint32_t randomNumber() { return static_cast<std::uint32_t>(generator()()); }

int randomBelow(int limit) {
    return static_cast<int>(randomNumber() % static_cast<std::uint32_t>(limit));
}

float randomBetween(float low, float high) {
    // 24 bits are all that a float holds; more could round up to `high`.
    return low + (high - low) * static_cast<float>(randomNumber() >> 8) * 0x1p-24f;
}

}  // namespace zv
